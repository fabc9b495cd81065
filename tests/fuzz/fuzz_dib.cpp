// libFuzzer entry for the bitmap decoders (BMP files and packed DIBs, plain and icon).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_readers::dib({data, size});
  return 0;
}
