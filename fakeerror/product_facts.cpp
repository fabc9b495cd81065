// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// zembrilo's facts for the tests outside C++ (tests/support/product_facts.cpp):
// its form's window.
#include "product_facts.h"

#include <string>

#include "fakeerror/tform1.h"

std::string product_facts::zembrilo() { return window(fakeerror::tform1_description().window, ""); }
