// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Compound File Binary writer: sectors laid out in order, then the header.
#include "cfb_writer.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace tools_common {

namespace {

// Builds a compound file in memory, in two passes. compound_file first counts the sectors of each
// region and settles the FAT size, then hands out sector ids from one running counter, so regions
// must be claimed in the order of the sector map. Chains go into the FAT and mini-FAT while stream
// data is copied into the body, and directory supplies the entries, whose start fields are filled
// in as the streams are placed. The tables, the directory and finally the header are written once
// those numbers are known.
constexpr std::size_t kMiniSector = 64, kMiniCutoff = 4096, kEntrySize = 128, kHeaderFatSlots = 109;

// Rounds up: 65 bytes in 64-byte units take 2, and 0 bytes take none.
std::size_t sectors_for(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit; }

// Format order of names: length first, then character by character upper-cased.
bool name_less(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF.
    const int ca = std::toupper(static_cast<unsigned char>(a[i])), cb = std::toupper(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb;
  }
  return false;
}

// A default-constructed entry is an unused one with no links; compound_file pads the directory's
// last sector with these.
struct DirEntry {
  std::string name;
  std::uint8_t type = 0;    // 0 unused, 2 stream, 5 root
  std::uint8_t colour = 0;  // 0 red, 1 black
  std::uint32_t left = kCfbFree, right = kCfbFree, child = kCfbFree;
  std::array<std::uint8_t, 16> clsid{};
  std::uint64_t modified = 0;
  std::uint32_t start = 0;
  std::uint32_t size = 0;
};

void put_dir_entry(Bytes& b, const DirEntry& e) {
  const std::size_t start = b.size();
  for (char ch : e.name) put_u16(b, static_cast<unsigned char>(ch));
  // The name field is a fixed 64 bytes: up to 31 two-byte characters and a zero terminator. A
  // longer name does not fit.
  b.resize(start + 64, 0);
  // Length in bytes including the terminator: "Root Entry" has 10 characters and stores 22. An
  // unused entry stores 0.
  put_u16(b, e.name.empty() ? 0 : static_cast<std::uint32_t>((e.name.size() + 1) * 2));
  put_u8(b, e.type);
  put_u8(b, e.colour);
  put_u32(b, e.left);
  put_u32(b, e.right);
  put_u32(b, e.child);
  b.insert(b.end(), e.clsid.begin(), e.clsid.end());
  put_u32(b, 0);  // state bits
  put_u64(b, 0);  // creation time
  put_u64(b, e.modified);
  put_u32(b, e.start);
  put_u64(b, e.size);
}

// Links the entries (ids in sorted order) into a balanced tree and returns its root.
// Every level is full except perhaps the last; colouring that level red keeps the
// black height equal on every path.
std::uint32_t link_tree(std::vector<DirEntry>& dir, const std::vector<std::uint32_t>& sorted) {
  // Five entries fill 2 levels (3 nodes) and leave 2 nodes over, so those at depth 2 become red;
  // three entries fill 2 levels exactly and all stay black.
  std::size_t full_levels = 0;
  while ((std::size_t{2} << full_levels) - 1 <= sorted.size()) ++full_levels;
  const bool last_level_partial = (std::size_t{1} << full_levels) - 1 != sorted.size();
  std::function<std::uint32_t(std::size_t, std::size_t, std::size_t)> build = [&](std::size_t lo, std::size_t hi,
                                                                                  std::size_t depth) {
    if (lo >= hi) return kCfbFree;
    // Splitting at the middle keeps the two halves within one node of each other, which is what
    // confines any gaps to the last level.
    const std::size_t mid = lo + (hi - lo) / 2;
    DirEntry& e = dir[sorted[mid]];
    e.colour = (last_level_partial && depth == full_levels) ? 0 : 1;
    e.left = build(lo, mid, depth + 1);
    e.right = build(mid + 1, hi, depth + 1);
    return sorted[mid];
  };
  return build(0, sorted.size(), 0);
}

// The root and one entry a stream, in stream order, linked into the tree.
std::vector<DirEntry> directory(const std::vector<CfbStream>& streams, const CfbOptions& options) {
  // Stream i is entry 1 + i; compound_file relies on this when it fills in the start sectors.
  std::vector<DirEntry> dir(1 + streams.size());
  dir[0].name = "Root Entry";
  dir[0].type = 5;
  dir[0].colour = 1;
  dir[0].clsid = options.root_clsid;
  dir[0].modified = options.root_modified;
  std::vector<std::uint32_t> sorted;
  for (std::size_t i = 0; i < streams.size(); ++i) {
    dir[1 + i].name = streams[i].name;
    dir[1 + i].type = 2;
    dir[1 + i].size = static_cast<std::uint32_t>(streams[i].data.size());
    sorted.push_back(static_cast<std::uint32_t>(1 + i));
  }
  // Sorts ids, not entries: the directory keeps the stream order and only the tree links follow
  // the names.
  std::sort(sorted.begin(), sorted.end(),
            [&](std::uint32_t a, std::uint32_t b) { return name_less(dir[a].name, dir[b].name); });
  // Without streams this is kCfbFree, so the root has no child.
  dir[0].child = link_tree(dir, sorted);
  return dir;
}

// Replaces whatever b holds, so it has to run before the body is appended. It reads the FAT sector
// list, directory start and sector size from cfb, which must be final by then.
void put_header(Bytes& b, const Cfb& cfb, const CfbOptions& options, std::size_t dir_sectors,
                std::uint32_t minifat_start, std::size_t minifat_sectors, std::uint32_t difat_start,
                std::size_t difat_count) {
  b = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  b.resize(24, 0);  // header CLSID
  put_u16(b, 0x3E);
  put_u16(b, options.version4 ? 4 : 3);
  put_u16(b, 0xFFFE);  // little-endian
  // Sector size as a power of two: 1 << 12 is 4096, 1 << 9 is 512.
  put_u16(b, options.version4 ? 12 : 9);
  put_u16(b, 6);  // 64-byte mini sectors
  b.resize(40, 0);
  put_u32(b, options.version4 ? static_cast<std::uint32_t>(dir_sectors) : 0);  // 0 in version 3
  put_u32(b, static_cast<std::uint32_t>(cfb.fat_sectors.size()));
  put_u32(b, cfb.directory);
  put_u32(b, 0);  // transaction signature
  put_u32(b, static_cast<std::uint32_t>(kMiniCutoff));
  put_u32(b, minifat_start);
  put_u32(b, static_cast<std::uint32_t>(minifat_sectors));
  put_u32(b, difat_start);
  put_u32(b, static_cast<std::uint32_t>(difat_count));
  // Only the first 109 FAT sector ids fit here, the rest go to the DIFAT sectors. The fields end
  // at 76 + 109 * 4 = 512, a whole version 3 sector.
  for (std::size_t i = 0; i < kHeaderFatSlots; ++i)
    put_u32(b, i < cfb.fat_sectors.size() ? cfb.fat_sectors[i] : kCfbFree);
  b.resize(cfb.sector_size, 0);  // version 4: the header sector is 4096 bytes
}

}  // namespace

Cfb compound_file(const std::vector<CfbStream>& streams, const CfbOptions& options) {
  const std::size_t n = streams.size();
  const std::size_t sector = options.version4 ? 4096 : 512;
  const std::size_t per_fat = sector / 4;
  std::size_t mini_sectors = 0, big_sectors = 0;
  for (const CfbStream& s : streams) {
    if (s.data.size() < kMiniCutoff)
      mini_sectors += sectors_for(s.data.size(), kMiniSector);
    else
      big_sectors += sectors_for(s.data.size(), sector);
  }
  // One entry more than there are streams, for the root, so the directory has at least one sector.
  const std::size_t dir_sectors = sectors_for((n + 1) * kEntrySize, sector);
  const std::size_t minifat_sectors = sectors_for(mini_sectors * 4, sector);
  const std::size_t ministream_sectors = sectors_for(mini_sectors * kMiniSector, sector);
  const std::size_t others = dir_sectors + minifat_sectors + ministream_sectors + big_sectors;
  // Each DIFAT sector gives its last slot to the link to the next one, leaving 127 ids in version
  // 3; 110 FAT sectors need one DIFAT sector.
  const auto difat_for = [&](std::size_t fats) {
    return fats <= kHeaderFatSlots ? 0 : sectors_for(fats - kHeaderFatSlots, per_fat - 1);
  };
  // The FAT also has to cover its own sectors and the DIFAT's, so its size depends on itself and
  // is raised until it fits. In version 3, 128 other sectors do not fit one FAT sector of 128
  // entries, as 129 are needed; two hold the 130.
  std::size_t fat_count = std::max<std::size_t>(options.min_fat_sectors, 1);
  while (fat_count * per_fat < fat_count + difat_for(fat_count) + others) ++fat_count;
  const std::size_t difat_count = difat_for(fat_count);
  const std::size_t total = fat_count + difat_count + others;

  Cfb cfb;
  cfb.sector_size = sector;
  std::vector<std::uint32_t> fat(fat_count * per_fat, kCfbFree);
  std::vector<std::uint32_t> mini_fat(minifat_sectors * per_fat, kCfbFree);
  std::uint32_t next = 0;
  // The FAT takes ids 0 upwards, which the copy of the table into the body depends on.
  for (std::size_t i = 0; i < fat_count; ++i) {
    cfb.fat_sectors.push_back(next);
    fat[next++] = kCfbFatSector;
  }
  const std::uint32_t difat_start = difat_count == 0 ? kCfbEndOfChain : next;
  for (std::size_t i = 0; i < difat_count; ++i) fat[next++] = kCfbDifatSector;
  // With next at 5, run(3) links 5 to 6, 6 to 7, ends the chain at 7 and returns 5. An empty run
  // claims nothing and returns the end-of-chain mark.
  const auto run = [&](std::size_t count) {  // a chain of `count` consecutive sectors; returns its start
    const std::uint32_t start = count == 0 ? kCfbEndOfChain : next;
    for (std::size_t i = 0; i < count; ++i, ++next) fat[next] = (i + 1 == count) ? kCfbEndOfChain : next + 1;
    return start;
  };
  // These three calls advance next, so their order sets the file layout; the large streams then
  // continue from where it stands.
  cfb.directory = run(dir_sectors);
  const std::uint32_t minifat_start = run(minifat_sectors);
  const std::uint32_t ministream_start = run(ministream_sectors);

  std::vector<DirEntry> dir = directory(streams, options);
  if (mini_sectors > 0) {
    dir[0].start = ministream_start;
    dir[0].size = static_cast<std::uint32_t>(mini_sectors * kMiniSector);
  } else {
    dir[0].start = kCfbEndOfChain;
  }
  Bytes body(total * sector, 0);  // the sectors after the header
  // Sector ids leave out the header, so id 0 is at offset 0 of the body but one sector into the
  // finished file.
  const auto sector_at = [&](std::size_t id) { return body.begin() + static_cast<std::ptrdiff_t>(id * sector); };
  std::uint32_t next_mini = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Bytes& data = streams[i].data;
    if (data.size() < kMiniCutoff) {
      const std::size_t count = sectors_for(data.size(), kMiniSector);
      // Mini sector ids count from the start of the mini stream, not of the file. An empty stream
      // claims none.
      cfb.first_sector.push_back(count == 0 ? kCfbEndOfChain : next_mini);
      std::copy(data.begin(), data.end(),
                sector_at(ministream_start) + static_cast<std::ptrdiff_t>(next_mini * kMiniSector));
      for (std::size_t k = 0; k < count; ++k, ++next_mini)
        mini_fat[next_mini] = (k + 1 == count) ? kCfbEndOfChain : next_mini + 1;
    } else {
      const std::size_t count = sectors_for(data.size(), sector);
      std::vector<std::uint32_t> ids;
      for (std::size_t k = 0; k < count; ++k) ids.push_back(next++);
      // Only the chain order changes: ids 8, 9, 10 become 10, 9, 8, the stream's first bytes go to
      // sector 10, and 10 is recorded as its start.
      if (options.scatter) std::reverse(ids.begin(), ids.end());
      for (std::size_t k = 0; k < count; ++k) {
        fat[ids[k]] = (k + 1 == count) ? kCfbEndOfChain : ids[k + 1];
        const std::size_t from = k * sector;
        // The last piece may be shorter than a sector; the rest stays zero from the body's initial
        // fill.
        std::copy(data.begin() + static_cast<std::ptrdiff_t>(from),
                  data.begin() + static_cast<std::ptrdiff_t>(std::min(data.size(), from + sector)), sector_at(ids[k]));
      }
      // ids has at least one element, since a stream in this branch has 4096 bytes or more.
      cfb.first_sector.push_back(ids.front());
    }
    dir[1 + i].start = cfb.first_sector.back();
  }
  for (std::size_t k = 0; k < fat.size(); ++k) poke_u32(body, k * 4, fat[k]);  // the FAT sectors come first
  for (std::size_t d = 0; d < difat_count; ++d) {  // FAT sector ids past the header's 109, then the next DIFAT sector
    const std::size_t at = (difat_start + d) * sector;
    for (std::size_t k = 0; k + 1 < per_fat; ++k) {
      // In version 3 the second DIFAT sector (d = 1) begins with FAT sector number 109 + 127 =
      // 236.
      const std::size_t i = kHeaderFatSlots + d * (per_fat - 1) + k;
      poke_u32(body, at + k * 4, i < fat_count ? cfb.fat_sectors[i] : kCfbFree);
    }
    poke_u32(body, at + sector - 4,
             d + 1 < difat_count ? static_cast<std::uint32_t>(difat_start + d + 1) : kCfbEndOfChain);
  }
  for (std::size_t k = 0; k < mini_fat.size(); ++k) poke_u32(body, minifat_start * sector + k * 4, mini_fat[k]);
  // Serialised only now, because the loop above sets the start sectors. Four streams in version 3
  // make 5 entries, at 4 a sector, so 3 unused ones fill the second sector.
  Bytes entries;
  for (const DirEntry& e : dir) put_dir_entry(entries, e);
  while (entries.size() < dir_sectors * sector) put_dir_entry(entries, DirEntry{});
  std::copy(entries.begin(), entries.end(), sector_at(cfb.directory));

  put_header(cfb.bytes, cfb, options, dir_sectors, minifat_start, minifat_sectors, difat_start, difat_count);
  put_bytes(cfb.bytes, body);
  return cfb;
}

}  // namespace tools_common
