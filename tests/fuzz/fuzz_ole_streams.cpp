// libFuzzer entry for the object stream parsers (CompObj, Ole10Native, presentation metafile).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_readers::ole_streams({data, size});
  return 0;
}
