// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// libFuzzer entry for one media reader, FUZZ_READER (its name in readers.txt),
// run over the bytes and everything its result points at.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_readers::FUZZ_READER({data, size});
  return 0;
}
