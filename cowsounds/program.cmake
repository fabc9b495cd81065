# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# What the packaging and the web site's index say of quorvana.
# (No straight double quotes in a description: CPack's control writer mangles them.)
program_facts(quorvana
  DEBIAN_DESCRIPTION "joke: how to tell whether your cow has QUORVANA
A window in Portuguese with two photographs of a cow: a normal cow and the
same cow with QUORVANA, its eyes gone cartoonish. A click on a photograph
plays that cow's sound; the link “Sobre...” opens the About box."
  WEB_INDEX "como identificar se sua vaca sofre de QUORVANA")
