# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""quorvana.exe and zembrilo.exe under Wine, on the private X display that
run.sh starts: each opens its window with its title and client size, ends the
way it should, and plays (or fails to play) through Wine's sound output.
(Start-up time is measured in bench/wine_startup.py, not here.)

usage: test_programs.py <windows build dir> [SCENARIO ...]"""

import time

import xdriver
from scenarios import Scenarios
from wine_env import WineBuild, client_size, exit_code, wait_until
from xdriver import check


SCENARIOS = Scenarios()


# --- quorvana


@SCENARIOS.add
def quorvana_window_title_client_size_and_close_ends_with_0(wine):
    with wine.running(wine.quorvana) as q:
        size = wine.facts.client_size("quorvana")
        check((q.width, q.height) == size, f"client area {q.width}x{q.height}, expected {size}")
        q.close_request()
        check(exit_code(q.program.proc) == 0, "exit code after a close request")


@SCENARIOS.add
def quorvana_about_link_opens_the_about_box(wine):
    about, _ = wine.facts.about()
    link = wine.facts.rect("quorvana", "Label5")
    with wine.running(wine.quorvana) as q:
        xdriver.click_at(*q.at((link[0] + 8, link[1] + 6)))
        xdriver.wait_for_window(about, timeout=5)
        xdriver.key_to_focus("Return")
        check(wait_until(lambda: not xdriver.find_windows(about)), "About box stayed open")
        check(q.program.running(), "closing the About box ended the program")
        q.close_request()
        check(exit_code(q.program.proc) == 0, "exit code after a close request")


@SCENARIOS.add
def quorvana_photo_click_plays_with_a_sound_device_and_fails_without_one(wine):
    title = wine.facts.caption("quorvana")
    picture1 = wine.facts.centre("quorvana", "Picture1", dy=-2)
    sound = wine.env.sound_file
    # With a device first: the failure case below only means something once playing works.
    sound.unlink(missing_ok=True)
    with wine.running(wine.quorvana, wine.env.sound_home) as q:
        xdriver.click_at(*q.at(picture1))
        check(wait_until(lambda: sound.exists() and sound.stat().st_size > 8000, timeout=8),
              "no samples reached the sound device")
        check(not xdriver.find_windows(title)[1:], "an error message came up")
        check(len(set(sound.read_bytes())) > 16, "the device got silence")
        check(q.program.running(), "playing ended the program")
        q.close_request()
        check(exit_code(q.program.proc) == 0, "exit code after a close request")
    with wine.running(wine.quorvana, wine.env.silent_home) as q:
        xdriver.click_at(*q.at(picture1))
        xdriver.wait_for_window(title, timeout=5, exclude=(q.id,))  # the error message
        xdriver.key_to_focus("Return")
        code = exit_code(q.program.proc)
        check(code is not None, "the program went on after the failure")
        check(code != 0, "exit code 0 after a failed sound")


# --- zembrilo


@SCENARIOS.add
def zembrilo_dialog_title_size_and_taskbar_title(wine):
    client = client_size(wine.facts.outer_size("zembrilo"), wine.frame)
    with wine.running(wine.zembrilo) as z:
        check((z.width, z.height) == client, f"client area {z.width}x{z.height}, expected {client}")
        check(len(xdriver.find_windows("zembrilo")) == 1, "no application window titled zembrilo")


def ends_with_0(wine, ending):
    with wine.running(wine.zembrilo) as z:
        ending(z)
        check(exit_code(z.program.proc) == 0, "exit code")


def s_key(z):
    xdriver.pointer_to(*z.at((20, 150)), sync=True)
    xdriver.key_to_focus("s")


SCENARIOS.cases("zembrilo_ends_with_0_on_{}", {"s": s_key, "close_request": xdriver.Window.close_request},
                ends_with_0)


@SCENARIOS.add
def zembrilo_no_button_jumps_on_a_pointer_move(wine):
    no = wine.facts.rect("zembrilo", "btnNao")
    with wine.running(wine.zembrilo) as z:
        time.sleep(0.3)
        before = z.shot().crop(*no)
        x, y = wine.facts.centre("zembrilo", "btnNao")
        xdriver.pointer_to(*z.at((x, y)), sync=True)
        xdriver.pointer_to(*z.at((x + 2, y + 1)), sync=True)
        check(wait_until(lambda: z.shot().crop(*no) != before, timeout=3), "the No button stayed where it was")
        check(z.program.running(), "the program ended on a pointer move")


if __name__ == "__main__":
    SCENARIOS.main(arguments=1, setup=WineBuild.session)
