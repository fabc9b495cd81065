// Compound File Binary writer. Sector map, after the header sector:
//   FAT sectors | directory | mini-FAT (one sector) | mini stream | large streams
// Streams under the 4096-byte cut-off live in the mini stream in 64-byte mini
// sectors; the directory's children form a balanced red-black tree in the
// format's name order (shorter names first, then upper-cased comparison).
#include "compound_file.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace blockwriter {

using namespace tools_common;

namespace {

constexpr std::uint32_t kSector = 512, kMiniSector = 64, kMiniCutoff = 4096;
constexpr std::uint32_t kFatEntriesPerSector = kSector / 4;
constexpr std::uint32_t kDirEntriesPerSector = kSector / 128;
constexpr std::uint32_t kFreeSect = 0xFFFFFFFF, kEndOfChain = 0xFFFFFFFE, kFatSect = 0xFFFFFFFD;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
// The name field of a directory entry has 64 bytes, or 32 two-byte characters, and the last one is
// kept for the terminating zero.
constexpr std::size_t kMaxNameChars = 31;

// Rounds up, so 513 bytes take two sectors of 512: (513 + 511) / 512 = 2. Zero bytes take none.
std::uint32_t sectors_for(std::size_t bytes, std::uint32_t unit) {
  return static_cast<std::uint32_t>((bytes + unit - 1) / unit);
}

// Format order of names: length first, then character by character upper-cased.
bool name_less(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  for (std::size_t i = 0; i < a.size(); ++i) {
    const int ca = std::toupper(static_cast<unsigned char>(a[i])), cb = std::toupper(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb;
  }
  return false;
}

struct DirEntry {
  std::string name;
  std::uint8_t type = 0;    // 2 stream, 5 root
  std::uint8_t colour = 1;  // 0 red, 1 black
  std::uint32_t left = kNoStream, right = kNoStream, child = kNoStream;
  Bytes clsid = Bytes(16, 0);
  std::uint64_t modified = 0;
  std::uint32_t start = kEndOfChain;
  std::uint32_t size = 0;
};

// Appends exactly 128 bytes, so that four entries fill a sector and an entry's id gives its place.
void put_dir_entry(Bytes& b, const DirEntry& e) {
  const std::size_t start = b.size();
  for (char ch : e.name) put_u16(b, static_cast<unsigned char>(ch));
  b.resize(start + 64, 0);
  // The length is in bytes and includes the terminating zero: "Root Entry" has 10 characters, so
  // (10 + 1) * 2 = 22. An unused entry has length 0.
  put_u16(b, e.name.empty() ? 0 : static_cast<unsigned>((e.name.size() + 1) * 2));
  put_u8(b, e.type);
  put_u8(b, e.colour);
  put_u32(b, e.left);
  put_u32(b, e.right);
  put_u32(b, e.child);
  put_bytes(b, e.clsid);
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
  // Counts the full levels. With four entries, 1 and 3 fit but 7 does not, so two levels are full
  // and the remaining entry falls on depth 2, the red one.
  std::size_t full_levels = 0;
  while ((std::size_t{2} << full_levels) - 1 <= sorted.size()) ++full_levels;
  const bool last_level_partial = (std::size_t{1} << full_levels) - 1 != sorted.size();
  // Ranges are half-open. The middle entry becomes the node, so names before it go left and names
  // after it go right, and an empty range ends the branch.
  std::function<std::uint32_t(std::size_t, std::size_t, std::size_t)> build = [&](std::size_t lo, std::size_t hi,
                                                                                  std::size_t depth) {
    if (lo >= hi) return kNoStream;
    const std::size_t mid = lo + (hi - lo) / 2;
    DirEntry& e = dir[sorted[mid]];
    e.colour = (last_level_partial && depth == full_levels) ? 0 : 1;
    e.left = build(lo, mid, depth + 1);
    e.right = build(mid + 1, hi, depth + 1);
    return sorted[mid];
  };
  return build(0, sorted.size(), 0);
}

// Each entry of a chain holds the number of the next one: first 3 and count 3 put 4, 5 and end of
// chain in entries 3 to 5. A count of 0 writes nothing.
void put_chain(std::vector<std::uint32_t>& table, std::uint32_t first, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) table[first + i] = (i + 1 == count) ? kEndOfChain : first + i + 1;
}

}  // namespace

// Works in passes: the small streams are packed and the large ones only counted, then the sector
// numbers follow from the counts, and only then can the large streams get their starts. Stream i
// is directory entry 1 + i throughout.
forms::Result<Bytes> compound_file(const RootStorage& root) {
  const auto stream_count = static_cast<std::uint32_t>(root.streams.size());
  std::vector<DirEntry> dir(1 + stream_count);
  dir[0].name = "Root Entry";
  dir[0].type = 5;
  dir[0].clsid = root.clsid;
  dir[0].modified = root.modified_filetime;

  // Mini stream: small streams one after another, each starting on a mini sector.
  Bytes mini_stream;
  std::vector<std::uint32_t> mini_fat(kFatEntriesPerSector, kFreeSect);
  std::uint32_t large_sectors = 0;
  for (std::uint32_t i = 0; i < stream_count; ++i) {
    const StreamEntry& s = root.streams[i];
    if (s.name.size() > kMaxNameChars) {
      return forms::fail("stream name longer than 31 characters");
    }
    DirEntry& e = dir[1 + i];
    e.name = s.name;
    e.type = 2;
    e.size = static_cast<std::uint32_t>(s.data.size());
    if (s.data.size() >= kMiniCutoff) {
      large_sectors += sectors_for(s.data.size(), kSector);
      continue;
    }
    const std::uint32_t first = static_cast<std::uint32_t>(mini_stream.size() / kMiniSector);
    const std::uint32_t count = sectors_for(s.data.size(), kMiniSector);
    // One mini-FAT sector has 128 entries and so covers 128 * 64 = 8192 bytes, with each stream
    // rounded up to 64.
    if (first + count > kFatEntriesPerSector) {
      return forms::fail("small streams need more than one mini-FAT sector");
    }
    // An empty stream keeps the end-of-chain start, as it has no sector to point at.
    if (count > 0) {
      put_chain(mini_fat, first, count);
      e.start = first;
    }
    put_bytes(mini_stream, s.data);
    // Padding keeps the size a multiple of 64, which the division that finds the next stream's
    // first mini sector relies on.
    mini_stream.resize(std::size_t{first + count} * kMiniSector, 0);
  }

  const std::uint32_t dir_sectors = sectors_for(dir.size(), kDirEntriesPerSector);
  const std::uint32_t mini_sectors = sectors_for(mini_stream.size(), kSector);
  const std::uint32_t other_sectors = dir_sectors + 1 + mini_sectors + large_sectors;
  // The FAT also describes its own sectors, so its size depends on itself. With 127 other sectors
  // one FAT sector is enough, 128 entries for 128 sectors; with 128 others it takes two.
  std::uint32_t fat_sectors = 1;
  while (fat_sectors * kFatEntriesPerSector < fat_sectors + other_sectors) ++fat_sectors;
  // The header has room for 109 FAT sector numbers.
  if (fat_sectors > 109) {
    return forms::fail("file too large for a FAT without DIFAT sectors");
  }
  const std::uint32_t total = fat_sectors + other_sectors;
  const std::uint32_t dir_start = fat_sectors, mini_fat_start = dir_start + dir_sectors;
  const std::uint32_t mini_start = mini_fat_start + 1;

  std::vector<std::uint32_t> fat(std::size_t{fat_sectors} * kFatEntriesPerSector, kFreeSect);
  for (std::uint32_t i = 0; i < fat_sectors; ++i) fat[i] = kFatSect;
  put_chain(fat, dir_start, dir_sectors);
  put_chain(fat, mini_fat_start, 1);
  put_chain(fat, mini_start, mini_sectors);
  // The root entry's start and size describe the mini stream, which is chained in the ordinary
  // FAT.
  if (mini_sectors > 0) {
    dir[0].start = mini_start;
    dir[0].size = static_cast<std::uint32_t>(mini_stream.size());
  }
  Bytes large;
  std::uint32_t next = mini_start + mini_sectors;
  for (std::uint32_t i = 0; i < stream_count; ++i) {
    const Bytes& data = root.streams[i].data;
    if (data.size() < kMiniCutoff) continue;
    const std::uint32_t count = sectors_for(data.size(), kSector);
    put_chain(fat, next, count);
    dir[1 + i].start = next;
    next += count;
    put_bytes(large, data);
    // Each stream is padded to the end of its last sector, so the next one begins at the sector
    // number recorded in its entry.
    large.resize(std::size_t{next - mini_start - mini_sectors} * kSector, 0);
  }

  // Only ids are sorted and the entries stay put, since the starts above were set by position.
  std::vector<std::uint32_t> sorted(stream_count);
  for (std::uint32_t i = 0; i < stream_count; ++i) sorted[i] = 1 + i;
  std::sort(sorted.begin(), sorted.end(),
            [&](std::uint32_t a, std::uint32_t b) { return name_less(dir[a].name, dir[b].name); });
  dir[0].child = link_tree(dir, sorted);

  Bytes out;
  for (unsigned v : {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1}) put_u8(out, v);
  out.resize(out.size() + 16, 0);  // header CLSID
  put_u16(out, 0x003E);
  put_u16(out, 0x0003);
  put_u16(out, 0xFFFE);  // little-endian
  put_u16(out, 9);       // 512-byte sectors
  put_u16(out, 6);       // 64-byte mini sectors
  out.resize(out.size() + 6, 0);
  put_u32(out, 0);  // directory sector count: always 0 in version 3
  put_u32(out, fat_sectors);
  put_u32(out, dir_start);
  put_u32(out, 0);  // transaction signature
  put_u32(out, kMiniCutoff);
  put_u32(out, mini_fat_start);
  put_u32(out, 1);
  put_u32(out, kEndOfChain);  // no DIFAT sectors
  put_u32(out, 0);
  // These 109 slots end the header at byte 512. The FAT comes right after it, so its sectors are 0
  // to fat_sectors - 1.
  for (std::uint32_t i = 0; i < 109; ++i) put_u32(out, i < fat_sectors ? i : kFreeSect);

  for (std::uint32_t v : fat) put_u32(out, v);
  // Unused places in the last directory sector are filled with empty entries of type 0.
  for (std::uint32_t i = 0; i < dir_sectors * kDirEntriesPerSector; ++i) {
    put_dir_entry(out,
                  i < dir.size() ? dir[i] : DirEntry{"", 0, 0, kNoStream, kNoStream, kNoStream, Bytes(16, 0), 0, 0, 0});
  }
  for (std::uint32_t v : mini_fat) put_u32(out, v);
  put_bytes(out, mini_stream);
  // Fills the mini stream up to a sector boundary; the 1 counts the header, which sector numbers
  // leave out.
  out.resize(std::size_t{kSector} * (1 + mini_start + mini_sectors), 0);
  put_bytes(out, large);
  if (out.size() != std::size_t{kSector} * (1 + total)) {
    return forms::fail("internal layout error");
  }
  return out;
}

}  // namespace blockwriter
