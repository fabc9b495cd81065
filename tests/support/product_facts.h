// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// What the product-facts printer (product_facts.cpp) offers each program's
// product_facts.cpp, which gives that program's facts as a JSON value:
// `product_facts::<program>()`, one for each program the build lists.
#pragma once

#include <string>
#include <string_view>

#include "forms/model/description.h"
#include "product_facts_programs.h"  // product_facts::<program>(), made by the build

namespace product_facts {

// A JSON string.
std::string json_string(std::string_view text);
// A window's caption and size and each control's rectangle in client pixels,
// caption and boldness, as a JSON object; `extra` (", \"name\": value"...) ends it.
std::string window(const forms::WindowDescription& d, std::string_view extra);

}  // namespace product_facts
