// libFuzzer entry for the Compound File Binary reader: open, then read every stream.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_readers::compound_file({data, size});
  return 0;
}
