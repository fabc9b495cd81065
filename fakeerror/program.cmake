# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# What the packaging and the web site's index say of zembrilo.
# (No straight double quotes in a description: CPack's control writer mangles them.)
program_facts(zembrilo
  DEBIAN_DESCRIPTION "joke: a fake system error whose No button runs away
A prank in Portuguese: a dialog titled “Erro do sistema” asks the user an
embarrassing question. Whenever the pointer moves over “Não” (no), the
button jumps elsewhere in the dialog with a beep, so only “Sim” (yes) can
be clicked."
  # The beep is the desktop's alert sound, played through libcanberra (loaded
  # at run time) from the sound theme; without them it plays a tone.
  DEBIAN_RECOMMENDS "libcanberra0, sound-theme-freedesktop"
  WEB_INDEX "Erro do sistema")
