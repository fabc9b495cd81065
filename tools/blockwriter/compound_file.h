// Compound File Binary writer (major version 3, 512-byte sectors) for one
// root storage holding streams only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_buffer.h"
#include "forms/result.h"

namespace blockwriter {

using tools_common::Bytes;

struct StreamEntry {
  std::string name;  // one byte a character; may begin with a control character
  Bytes data;
};

struct RootStorage {
  Bytes clsid;                          // 16 bytes
  std::uint64_t modified_filetime = 0;  // root modification time; creation time stays 0
  std::vector<StreamEntry> streams;
};

// Lays out FAT, directory, one mini-FAT sector, the mini stream and the large
// streams, in that order. Fails, saying why, if the small streams overflow one
// mini-FAT sector or a name is too long.
forms::Result<Bytes> compound_file(const RootStorage& root);

}  // namespace blockwriter
