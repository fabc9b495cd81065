#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# bare_webkit.py [--scale=N] [--user-script=FILE]: a WebKitGTK browser of one
# bare window (no toolbar, no decoration), for WebKitWebDriver, which starts
# it once per session (it allows automation; its pages are controlled by it)
# and ends the session by closing its page, which ends it. Its window is
# exactly the viewport, so a phone's 390 CSS pixels are 390 pixels of page;
# --scale sets the device-pixel ratio (GDK_SCALE); --user-script runs FILE in
# every page before the page's own scripts. Its data (cache, storage) lives
# only as long as it does.
import os
import sys

options = dict(a[2:].split("=", 1) for a in sys.argv[1:] if a.startswith("--") and "=" in a)
os.environ["GDK_SCALE"] = options.get("scale", "1")
os.environ.setdefault("NO_AT_BRIDGE", "1")

import gi  # noqa: E402

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gtk, WebKit2  # noqa: E402

context = WebKit2.WebContext(website_data_manager=WebKit2.WebsiteDataManager.new_ephemeral())
context.set_automation_allowed(True)
content = WebKit2.UserContentManager()
if "user-script" in options:
    with open(options["user-script"], encoding="utf-8") as f:
        content.add_script(WebKit2.UserScript.new(f.read(), WebKit2.UserContentInjectedFrames.TOP_FRAME,
                                                   WebKit2.UserScriptInjectionTime.START, None, None))
windows = []


def closed(window):
    windows.remove(window)
    if not windows:
        Gtk.main_quit()


def create_web_view(session):
    view = WebKit2.WebView(web_context=context, user_content_manager=content, is_controlled_by_automation=True)
    window = Gtk.Window()
    window.set_decorated(False)
    window.add(view)
    window.connect("destroy", closed)
    # A session's end closes its pages: the window goes with its page.
    view.connect("close", lambda _: window.destroy())
    windows.append(window)
    window.show_all()
    return view


def automation_started(_, session):
    info = WebKit2.ApplicationInfo()
    info.set_name("bare-webkit")
    info.set_version(1, 0, 0)
    session.set_application_info(info)
    session.connect("create-web-view", create_web_view)


context.connect("automation-started", automation_started)
Gtk.main()
