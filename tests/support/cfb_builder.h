// A small Compound File Binary writer (version 3 with 512-byte sectors, or
// version 4 with 4096-byte ones) for tests and fuzz seeds, and the object data
// block built on it. Layout: FAT sectors, DIFAT sectors, directory, mini-FAT,
// mini stream, then the large streams; the directory tree is a chain of right
// siblings under the root.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/media_builders.h"

namespace media_builders {

constexpr std::uint32_t kEnd = 0xFFFFFFFE;
constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::uint32_t kFatMark = 0xFFFFFFFD;
constexpr std::uint32_t kDifatMark = 0xFFFFFFFC;
constexpr std::size_t kSector = 512;  // version 3
constexpr std::size_t kSector4 = 4096;

// {0003000D-0000-0000-C000-000000000046}, the sound recorder's class.
inline std::array<std::uint8_t, 16> soundrec_clsid() {
  return {0x0D, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
}

struct CfbStream {
  std::string name;  // ASCII; may begin with a control character
  Bytes data;
};

struct CfbOptions {
  std::array<std::uint8_t, 16> root_clsid = soundrec_clsid();
  bool scatter = false;   // chain each large stream's sectors in reverse order
  bool version4 = false;  // 4096-byte sectors
  // At least this many FAT sectors (the unused ones free); past 109 the rest
  // are listed in a chain of DIFAT sectors.
  std::size_t min_fat_sectors = 1;
};

struct Cfb {
  Bytes bytes;
  std::vector<std::uint32_t> fat_sectors;
  std::vector<std::uint32_t> first_sector;  // per stream: its first sector (or mini sector)
  std::uint32_t directory = 0;
  std::size_t sector_size = kSector;

  std::size_t fat_entry_at(std::uint32_t sector) const {
    const std::size_t per_sector = sector_size / 4;
    return (fat_sectors[sector / per_sector] + 1) * sector_size + (sector % per_sector) * 4;
  }
  void set_fat(std::uint32_t sector, std::uint32_t next) { poke32(bytes, fat_entry_at(sector), next); }
};

inline std::size_t sectors_for(std::size_t bytes, std::size_t size) { return (bytes + size - 1) / size; }

inline Bytes directory_entry(const std::string& name, std::uint8_t type, std::uint32_t right, std::uint32_t child,
                             const std::array<std::uint8_t, 16>& clsid, std::uint32_t start, std::uint32_t size) {
  Bytes e;
  for (char c : name) put16(e, static_cast<std::uint8_t>(c));
  e.resize(64, 0);
  put16(e, name.empty() ? 0 : static_cast<std::uint32_t>((name.size() + 1) * 2));
  e.push_back(type);
  e.push_back(1);  // black
  put32(e, kFree);
  put32(e, right);
  put32(e, child);
  e.insert(e.end(), clsid.begin(), clsid.end());
  put32(e, 0);                              // state bits
  for (int i = 0; i < 4; ++i) put32(e, 0);  // creation and modification times
  put32(e, start);
  put32(e, size);
  put32(e, 0);
  return e;
}

inline Cfb build_cfb(const std::vector<CfbStream>& streams, const CfbOptions& options = {}) {
  const std::size_t n = streams.size();
  const std::size_t bytes_per_sector = options.version4 ? kSector4 : kSector;
  const std::size_t per_fat = bytes_per_sector / 4;
  std::vector<bool> small(n);
  std::size_t mini_sectors = 0, big_sectors = 0;
  for (std::size_t i = 0; i < n; ++i) {
    small[i] = streams[i].data.size() < 4096;
    if (small[i])
      mini_sectors += sectors_for(streams[i].data.size(), 64);
    else
      big_sectors += sectors_for(streams[i].data.size(), bytes_per_sector);
  }
  const std::size_t dir_sectors = sectors_for((n + 1) * 128, bytes_per_sector);
  const std::size_t minifat_sectors = sectors_for(mini_sectors * 4, bytes_per_sector);
  const std::size_t ministream_sectors = sectors_for(mini_sectors * 64, bytes_per_sector);
  const std::size_t others = dir_sectors + minifat_sectors + ministream_sectors + big_sectors;
  auto difat_for = [&](std::size_t fats) { return fats <= 109 ? 0 : sectors_for(fats - 109, per_fat - 1); };
  std::size_t fat_count = std::max<std::size_t>(options.min_fat_sectors, 1);
  while (fat_count * per_fat < fat_count + difat_for(fat_count) + others) ++fat_count;
  const std::size_t difat_count = difat_for(fat_count);
  const std::size_t total = fat_count + difat_count + others;

  Cfb cfb;
  cfb.sector_size = bytes_per_sector;
  std::vector<std::uint32_t> fat(fat_count * per_fat, kFree);
  std::vector<std::uint32_t> mini_fat(minifat_sectors * per_fat, kFree);
  std::uint32_t next = 0;
  for (std::size_t i = 0; i < fat_count; ++i) {
    cfb.fat_sectors.push_back(next);
    fat[next++] = kFatMark;
  }
  const std::uint32_t difat_start = difat_count == 0 ? kEnd : next;
  for (std::size_t i = 0; i < difat_count; ++i) fat[next++] = kDifatMark;
  auto run = [&](std::size_t count) {  // a chain of `count` consecutive sectors; returns its start
    const std::uint32_t start = count == 0 ? kEnd : next;
    for (std::size_t i = 0; i < count; ++i, ++next) fat[next] = (i + 1 == count) ? kEnd : next + 1;
    return start;
  };
  cfb.directory = run(dir_sectors);
  const std::uint32_t minifat_start = run(minifat_sectors);
  const std::uint32_t ministream_start = run(ministream_sectors);

  std::vector<Bytes> sector_data(total, Bytes(bytes_per_sector, 0));
  Bytes ministream(ministream_sectors * bytes_per_sector, 0);
  std::uint32_t next_mini = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Bytes& data = streams[i].data;
    if (small[i]) {
      const std::size_t count = sectors_for(data.size(), 64);
      cfb.first_sector.push_back(count == 0 ? kEnd : next_mini);
      std::copy(data.begin(), data.end(), ministream.begin() + next_mini * 64);
      for (std::size_t k = 0; k < count; ++k, ++next_mini)
        mini_fat[next_mini] = (k + 1 == count) ? kEnd : next_mini + 1;
      continue;
    }
    const std::size_t count = sectors_for(data.size(), bytes_per_sector);
    std::vector<std::uint32_t> ids;
    for (std::size_t k = 0; k < count; ++k) ids.push_back(next++);
    if (options.scatter) std::reverse(ids.begin(), ids.end());
    for (std::size_t k = 0; k < count; ++k) {
      fat[ids[k]] = (k + 1 == count) ? kEnd : ids[k + 1];
      const std::size_t from = k * bytes_per_sector;
      std::copy(data.begin() + static_cast<std::ptrdiff_t>(from),
                data.begin() + static_cast<std::ptrdiff_t>(std::min(data.size(), from + bytes_per_sector)),
                sector_data[ids[k]].begin());
    }
    cfb.first_sector.push_back(ids.front());
  }
  for (std::size_t s = 0; s < ministream_sectors; ++s) {
    std::copy(ministream.begin() + static_cast<std::ptrdiff_t>(s * bytes_per_sector),
              ministream.begin() + static_cast<std::ptrdiff_t>((s + 1) * bytes_per_sector),
              sector_data[ministream_start + s].begin());
  }
  for (std::size_t s = 0; s < fat_count; ++s) {
    for (std::size_t k = 0; k < per_fat; ++k) poke32(sector_data[s], k * 4, fat[s * per_fat + k]);
  }
  for (std::size_t d = 0; d < difat_count; ++d) {  // FAT sector ids past the header's 109, then the next DIFAT sector
    Bytes& sector = sector_data[difat_start + d];
    for (std::size_t k = 0; k + 1 < per_fat; ++k) {
      const std::size_t i = 109 + d * (per_fat - 1) + k;
      poke32(sector, k * 4, i < fat_count ? cfb.fat_sectors[i] : kFree);
    }
    poke32(sector, bytes_per_sector - 4, d + 1 < difat_count ? static_cast<std::uint32_t>(difat_start + d + 1) : kEnd);
  }
  for (std::size_t s = 0; s < minifat_sectors; ++s) {
    for (std::size_t k = 0; k < per_fat; ++k) poke32(sector_data[minifat_start + s], k * 4, mini_fat[s * per_fat + k]);
  }
  Bytes dir =
      directory_entry("Root Entry", 5, kFree, n == 0 ? kFree : 1, options.root_clsid,
                      mini_sectors == 0 ? kEnd : ministream_start, static_cast<std::uint32_t>(mini_sectors * 64));
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t right = i + 1 < n ? static_cast<std::uint32_t>(i + 2) : kFree;
    put_bytes(dir, directory_entry(streams[i].name, 2, right, kFree, {}, cfb.first_sector[i],
                                   static_cast<std::uint32_t>(streams[i].data.size())));
  }
  while (dir.size() < dir_sectors * bytes_per_sector) put_bytes(dir, directory_entry("", 0, kFree, kFree, {}, 0, 0));
  for (std::size_t s = 0; s < dir_sectors; ++s) {
    std::copy(dir.begin() + static_cast<std::ptrdiff_t>(s * bytes_per_sector),
              dir.begin() + static_cast<std::ptrdiff_t>((s + 1) * bytes_per_sector),
              sector_data[cfb.directory + s].begin());
  }

  Bytes& b = cfb.bytes;
  b = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  b.resize(24, 0);
  put16(b, 0x3E);
  put16(b, options.version4 ? 4 : 3);
  put16(b, 0xFFFE);
  put16(b, options.version4 ? 12 : 9);
  put16(b, 6);
  b.resize(40, 0);
  put32(b, options.version4 ? static_cast<std::uint32_t>(dir_sectors) : 0);  // directory sectors (0 in version 3)
  put32(b, static_cast<std::uint32_t>(fat_count));
  put32(b, cfb.directory);
  put32(b, 0);
  put32(b, 4096);
  put32(b, minifat_start);
  put32(b, static_cast<std::uint32_t>(minifat_sectors));
  put32(b, difat_start);
  put32(b, static_cast<std::uint32_t>(difat_count));
  for (std::size_t i = 0; i < 109; ++i) put32(b, i < fat_count ? cfb.fat_sectors[i] : kFree);
  b.resize(bytes_per_sector, 0);  // version 4: the header sector is 4096 bytes
  for (const Bytes& s : sector_data) put_bytes(b, s);
  return cfb;
}

// --- the streams of an embedded sound object

inline Bytes compobj_stream(const std::string& program_id) {
  Bytes b;
  put32(b, 0xFFFE0001);
  put32(b, 0x00000A03);
  put32(b, 0xFFFFFFFF);
  const auto clsid = soundrec_clsid();
  b.insert(b.end(), clsid.begin(), clsid.end());
  put32(b, 9);
  put_text(b, std::string("Som wave") + '\0');
  put32(b, 0);  // no clipboard format
  put32(b, static_cast<std::uint32_t>(program_id.size() + 1));
  put_text(b, program_id + '\0');
  put32(b, 0x71B239F4);
  for (int i = 0; i < 3; ++i) put32(b, 0);
  return b;
}

inline Bytes native_stream(const Bytes& native) {
  Bytes b;
  put32(b, static_cast<std::uint32_t>(native.size()));
  put_bytes(b, native);
  return b;
}

inline void put_record(Bytes& b, std::uint16_t function, const std::vector<std::uint16_t>& words,
                       const Bytes& tail = {}) {
  put32(b, static_cast<std::uint32_t>(3 + words.size() + (tail.size() + 1) / 2));
  put16(b, function);
  for (std::uint16_t w : words) put16(b, w);
  put_bytes(b, tail);
  if (tail.size() % 2 == 1) b.push_back(0);
}

// A memory metafile drawing `dib` with one bitmap record: DIBStretchBlt (0x0B41),
// StretchDIB (0x0F43) or DIBBitBlt (0x0940).
inline Bytes metafile_with(const Bytes& dib, std::uint16_t function = 0x0B41) {
  Bytes records;
  put_record(records, 0x0103, {8});
  put_record(records, 0x020B, {0, 0});
  put_record(records, 0x020C, {846, 846});
  std::vector<std::uint16_t> blit = {0x0020, 0x00CC};  // source copy
  if (function == 0x0F43) blit.push_back(0);           // colour usage
  if (function == 0x0940) {
    for (std::uint16_t w : {0, 0, 32, 32, 0, 0}) blit.push_back(w);  // source y/x, height, width, destination y/x
  } else {
    for (std::uint16_t w : {32, 32, 0, 0, 846, 846, 0, 0}) blit.push_back(w);
  }
  put_record(records, function, blit, dib);
  put_record(records, 0x0000, {});
  Bytes b;
  put16(b, 1);
  put16(b, 9);
  put16(b, 0x0300);
  put32(b, static_cast<std::uint32_t>((18 + records.size()) / 2));
  put16(b, 0);
  put32(b, 0);
  put16(b, 0);
  put_bytes(b, records);
  return b;
}

inline Bytes presentation_stream(const Bytes& metafile) {
  Bytes b;
  for (std::uint32_t v : {0xFFFFFFFFu, 3u, 4u, 1u, 0xFFFFFFFFu, 2u, 0u, 846u, 846u}) put32(b, v);
  put32(b, static_cast<std::uint32_t>(metafile.size()));
  put_bytes(b, metafile);
  b.resize(b.size() + 18, 0);
  return b;
}

struct ObjectSpec {
  Bytes native{};  // the WAVE file and whatever follows it
  std::string program_id = "SoundRec";
  forms::Image presentation = gradient(4, 3);
  bool scatter = false;
};

inline std::vector<CfbStream> object_streams(const ObjectSpec& shape) {
  Bytes ole;
  for (std::uint32_t v : {0x02000001u, 0u, 0u, 0u, 0u}) put32(ole, v);
  return {{"\x01Ole", ole},
          {"\x01"
           "CompObj",
           compobj_stream(shape.program_id)},
          {"\x02OlePres000", presentation_stream(metafile_with(make_dib(shape.presentation, {})))},
          {"\x01Ole10Native", native_stream(shape.native)}};
}

// An object data block: the self-counting 24-byte header, then the compound file.
inline Bytes object_block(const Bytes& compound_file) {
  Bytes b;
  put16(b, 24);
  put32(b, static_cast<std::uint32_t>(compound_file.size()));
  b.resize(24, 0);  // two FILETIMEs and a zero field
  put_bytes(b, compound_file);
  return b;
}

inline Bytes object_block(const ObjectSpec& shape) {
  return object_block(build_cfb(object_streams(shape), {soundrec_clsid(), shape.scatter}).bytes);
}

}  // namespace media_builders
