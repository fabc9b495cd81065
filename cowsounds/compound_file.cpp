// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// Compound File Binary reading: header, FAT (through the DIFAT), directory,
// mini-FAT and mini stream, and stream reads along their sector chains.
#include "cowsounds/compound_file.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "forms/decoders/byte_reader.h"

namespace cowsounds {
namespace {

using forms::ByteReader;

// These eight bytes must open the file; open() compares them before it reads any other header
// field.
constexpr std::uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::size_t kHeaderSize = 512;
// The header itself lists the first 109 FAT sector ids. A file with more FAT sectors lists the
// rest in DIFAT sectors.
constexpr std::size_t kHeaderDifatEntries = 109;
constexpr std::size_t kEntrySize = 128;
constexpr std::size_t kMiniSectorSize = 64;
// Ends a sector chain in the FAT and mini-FAT. kNoStream plays the same part for the left, right
// and child links of directory entries, so the two are not interchangeable.
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
// Passed to follow_chain as `wanted` when the length is not known beforehand, as for the
// directory. Only then does the end mark count as success.
constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

std::string num(std::uint64_t value) { return std::to_string(value); }

using Chain = forms::Result<std::vector<std::uint32_t>>;

// Follows `table` from `start` until the end-of-chain mark or until `wanted` ids are
// collected. Ids must be below `valid` and never repeat.
Chain follow_chain(const std::vector<std::uint32_t>& table, std::uint32_t start, std::size_t valid, std::size_t wanted,
                   const std::string& what) {
  // `valid` must not exceed table.size(), since the range check below is the only guard on
  // table[id]. With wanted == 0 the loop does not run, so `start` is not looked at and may hold
  // any value.
  std::vector<std::uint32_t> ids;
  std::vector<bool> seen(valid, false);
  std::uint32_t id = start;
  // A finite `wanted` stops the walk once enough ids are collected, without checking that the
  // chain ends there. An unlimited walk still finishes, because `seen` lets each id in once at
  // most.
  while (ids.size() < wanted) {
    if (id == kEndOfChain) {
      if (wanted == kUnlimited) return ids;
      return forms::fail(what + " chain ends after " + num(ids.size()) + " of " + num(wanted) + " sectors");
    }
    if (id >= valid) return forms::fail(what + " chain points to sector " + num(id) + ", outside the file");
    if (seen[id]) return forms::fail(what + " chain loops back to sector " + num(id));
    seen[id] = true;
    ids.push_back(id);
    id = table[id];
  }
  return ids;
}

// Rounds up: 1000 bytes in 512-byte sectors give 1511 / 512 = 2, and 0 bytes give 0. Callers first
// check the byte count against the file size, which keeps the addition from overflowing.
std::size_t sectors_for(std::uint64_t bytes, std::size_t sector_size) {
  return static_cast<std::size_t>((bytes + sector_size - 1) / sector_size);
}

// Encodes one 16-bit unit as one, two or three bytes. For example 0x00E9 takes the middle branch
// and becomes C3 A9.
void append_utf8(std::string& out, std::uint16_t unit) {
  if (unit < 0x80) {
    out += static_cast<char>(unit);
  } else if (unit < 0x800) {
    out += static_cast<char>(0xC0 | (unit >> 6));
    out += static_cast<char>(0x80 | (unit & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
  }
}

// Ignores case for ASCII letters only; other bytes, including those of multi-byte UTF-8
// characters, must match exactly.
bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string clsid_text(const Clsid& c) {
  char text[40];
  // The first three groups are stored little-endian, so their bytes are printed in reverse; the
  // last eight bytes go out in stored order. The text is 38 characters, which with the terminator
  // fits the buffer.
  std::snprintf(text, sizeof text, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", c[3], c[2],
                c[1], c[0], c[5], c[4], c[7], c[6], c[8], c[9], c[10], c[11], c[12], c[13], c[14], c[15]);
  return text;
}

// Nothing is copied, so the viewed bytes must outlive the result. owned() is for bytes that have
// no such buffer behind them.
StreamBytes StreamBytes::view(std::span<const std::uint8_t> bytes) {
  StreamBytes s;
  s.view_ = bytes;
  return s;
}

StreamBytes StreamBytes::owned(std::vector<std::uint8_t> bytes) {
  StreamBytes s;
  s.is_view_ = false;
  s.owned_ = std::move(bytes);
  return s;
}

forms::Result<CompoundFile> CompoundFile::open(std::span<const std::uint8_t> file) {
  if (file.size() < kHeaderSize) return forms::fail("compound file header is cut short");
  for (std::size_t i = 0; i < 8; ++i) {
    if (file[i] != kSignature[i]) return forms::fail("not a compound file: wrong signature");
  }
  CompoundFile cf;
  cf.file_ = file;
  // Offset 26 is the major version. The fields are read strictly in file order, so every skip
  // matters: dropping one shifts all the fields after it. The numbers at the line ends are the
  // offsets of those fields.
  ByteReader header(file, 26);
  const auto major = header.le16();
  const auto byte_order = header.le16();
  const auto shift = header.le16();
  const auto mini_shift = header.le16();
  header.skip(10);                       // reserved, directory sector count (version 4)
  cf.fat_sector_count_ = header.le32();  // 44
  cf.directory_start_ = header.le32();
  header.skip(4);                   // transaction signature
  cf.mini_cutoff_ = header.le32();  // 56
  cf.mini_fat_start_ = header.le32();
  cf.mini_fat_sector_count_ = header.le32();
  cf.difat_start_ = header.le32();
  header.skip(4);                                           // DIFAT sector count: the chain's end mark says it
  cf.header_difat_ = header.take(kHeaderDifatEntries * 4);  // 76
  if (!header.ok()) return forms::fail("compound file header is cut short");
  if (byte_order != 0xFFFE) return forms::fail("compound file byte order mark is not FFFE");
  // Only these two pairs are accepted, so sector_size_ is either 512 or 4096. Later code relies on
  // it being a multiple of both the directory entry size and the mini sector size.
  if (major == 3 && shift == 9) {
    cf.sector_size_ = 512;
  } else if (major == 4 && shift == 12) {
    cf.sector_size_ = 4096;
    cf.version4_ = true;
  } else {
    return forms::fail("compound file version " + num(major) + " with sector shift " + num(shift) +
                       " is not supported");
  }
  if (mini_shift != 6) return forms::fail("compound file mini sector shift is not 6");
  // Must come before the subtraction below, which is unsigned and would wrap for a version 4 file
  // shorter than 4096 bytes.
  if (file.size() < cf.sector_size_) return forms::fail("compound file header sector is cut short");
  // The header takes up one whole sector and is not counted; a partial sector at the end is
  // dropped. A 2000-byte file with 512-byte sectors has (2000 - 512) / 512 = 2.
  cf.sector_count_ = (file.size() - cf.sector_size_) / cf.sector_size_;
  // The order is fixed: the directory is found through fat_, the mini stream through fat_ and the
  // root entry, and the child list through the entries. The first failure ends the opening.
  for (auto step : {&CompoundFile::read_fat, &CompoundFile::read_directory, &CompoundFile::read_mini_stream,
                    &CompoundFile::list_root_children}) {
    if (const forms::Status s = (cf.*step)(); !s) return forms::fail(s.error());
  }
  return cf;
}

std::span<const std::uint8_t> CompoundFile::sector(std::uint32_t id) const {
  // Sector 0 starts right after the header sector, hence the + 1: with 512-byte sectors, sector 2
  // starts at 1536. Widening to 64 bits first keeps the largest id from wrapping to 0.
  return ByteReader(file_, (std::uint64_t{id} + 1) * sector_size_).take(sector_size_);
}

forms::Result<std::vector<std::uint32_t>> CompoundFile::read_fat_sector_ids() const {
  const std::uint32_t fat_sectors = fat_sector_count_;
  // Bounds the claimed count by the real file, so a damaged header cannot make the lists below
  // grow without limit.
  if (fat_sectors > sector_count_)
    return forms::fail("compound file claims " + num(fat_sectors) + " FAT sectors, more than it has");
  std::vector<std::uint32_t> ids;
  ByteReader in_header(header_difat_);
  for (std::size_t i = 0; i < kHeaderDifatEntries && ids.size() < fat_sectors; ++i) ids.push_back(in_header.le32());
  // The last four bytes of a DIFAT sector link to the next one, so a 512-byte sector holds 127
  // ids, and the link is read at offset 508.
  const std::size_t per_sector = sector_size_ / 4 - 1;
  std::vector<bool> seen(sector_count_, false);
  std::uint32_t difat = difat_start_;
  // Skipped when the header's list was enough, so difat_start_ is checked only when it is needed.
  while (ids.size() < fat_sectors) {
    if (difat >= sector_count_) return forms::fail("DIFAT chain points to sector " + num(difat) + ", outside the file");
    if (seen[difat]) return forms::fail("DIFAT chain loops back to sector " + num(difat));
    seen[difat] = true;
    ByteReader r(sector(difat));
    for (std::size_t i = 0; i < per_sector && ids.size() < fat_sectors; ++i) ids.push_back(r.le32());
    difat = r.seek(per_sector * 4).le32();
  }
  return ids;
}

forms::Status CompoundFile::read_fat() {
  auto ids = read_fat_sector_ids();
  if (!ids) return forms::fail(ids.error());
  fat_.reserve(ids->size() * (sector_size_ / 4));
  // Entries are appended in the order of the id list, which makes the index into fat_ the sector
  // number: fat_[n] is the sector after n.
  for (std::uint32_t id : *ids) {
    if (id >= sector_count_) return forms::fail("FAT sector " + num(id) + " lies outside the file");
    ByteReader r(sector(id));
    for (std::size_t i = 0; i < sector_size_; i += 4) fat_.push_back(r.le32());
  }
  return {};
}

forms::Status CompoundFile::read_directory() {
  // The FAT may describe more sectors than the file has, or fewer. The smaller count keeps both
  // the table lookup and the sector read in range.
  const std::size_t valid = std::min(sector_count_, fat_.size());
  auto chain = follow_chain(fat_, directory_start_, valid, kUnlimited, "directory");
  if (!chain) return forms::fail(chain.error());
  for (std::uint32_t id : chain.value()) {
    ByteReader r(sector(id));
    for (std::size_t at = 0; at < sector_size_; at += kEntrySize) {
      // Each entry gets its own reader over 128 bytes, so the part left unread in version 3 does
      // not shift the next entry.
      ByteReader raw(r.take(kEntrySize));
      const auto name = raw.take(64);
      const std::size_t name_bytes = raw.le16();
      DirectoryEntry entry;
      entry.type = static_cast<DirectoryEntry::Type>(raw.u8());
      raw.skip(1);  // red or black
      entry.left = raw.le32();
      entry.right = raw.le32();
      entry.child = raw.le32();
      const auto clsid = raw.take(16);
      std::copy(clsid.begin(), clsid.end(), entry.clsid.begin());
      raw.skip(4 + 8);  // state bits, creation time
      entry.modified = raw.le64();
      entry.start = raw.le32();
      // Version 3 uses only the low 32 bits of the size field; the upper half is left unread.
      entry.size = version4_ ? raw.le64() : raw.le32();
      if (!raw.ok()) return forms::fail("directory entry " + num(entries_.size()) + " is cut short");
      if (entry.type != DirectoryEntry::storage && entry.type != DirectoryEntry::stream &&
          entry.type != DirectoryEntry::root) {
        // The placeholder keeps positions in entries_ equal to directory entry numbers, which
        // left, right and child refer to.
        entries_.push_back(DirectoryEntry{});  // unused: nothing else of it is kept
        continue;
      }
      if (name_bytes > 64 || name_bytes % 2 != 0)
        return forms::fail("directory entry " + num(entries_.size()) + " has a bad name length");
      ByteReader units(name.first(name_bytes));
      // The byte count includes the terminating null unit, which the loop leaves out: 10 bytes
      // give four units. A count of 0 gives an empty name.
      for (std::size_t i = 0; i + 2 < name_bytes; i += 2) append_utf8(entry.name, units.le16());
      entries_.push_back(std::move(entry));
    }
  }
  // The steps after this one take entries_.front() as the root without checking again.
  if (entries_.empty() || entries_.front().type != DirectoryEntry::root)
    return forms::fail("directory does not start with the root entry");
  return {};
}

forms::Status CompoundFile::read_mini_stream() {
  const std::size_t valid = std::min(sector_count_, fat_.size());
  const std::uint32_t mini_fat_sectors = mini_fat_sector_count_;
  if (mini_fat_sectors > valid)
    return forms::fail("compound file claims " + num(mini_fat_sectors) + " mini-FAT sectors, more than it has");
  auto chain = follow_chain(fat_, mini_fat_start_, valid, mini_fat_sectors, "mini-FAT");
  if (!chain) return forms::fail(chain.error());
  for (std::uint32_t id : chain.value()) {
    ByteReader r(sector(id));
    for (std::size_t i = 0; i < sector_size_; i += 4) mini_fat_.push_back(r.le32());
  }
  // The root entry's start and size describe the mini stream, the container for the small streams.
  // Its sectors are kept in chain order so that pieces_of can turn a mini sector number into a
  // file position.
  const DirectoryEntry& root = entries_.front();
  if (root.size > file_.size())
    return forms::fail("mini stream of " + num(root.size) + " bytes is larger than the file");
  chain = follow_chain(fat_, root.start, valid, sectors_for(root.size, sector_size_), "mini stream");
  if (!chain) return forms::fail(chain.error());
  mini_stream_sectors_ = std::move(chain.value());
  return {};
}

forms::Status CompoundFile::list_root_children() {
  std::vector<bool> seen(entries_.size(), false);
  std::vector<std::uint32_t> stack;
  std::uint32_t at = entries_.front().child;
  // Marking the root first makes a link back to entry 0 fail as a loop.
  seen[0] = true;
  // In-order walk of the root's red-black tree of children.
  while (at != kNoStream || !stack.empty()) {
    // Goes down the left links, stacking each entry until its left side is done. An entry 3 with
    // left 1 and right 5 is listed as 1, 3, 5. Every entry is checked and marked before use, so
    // damaged links cannot keep the walk going. The child links of storages are not followed, so
    // their contents are not listed.
    while (at != kNoStream) {
      if (at >= entries_.size())
        return forms::fail("directory tree points to entry " + num(at) + ", past the directory");
      if (seen[at]) return forms::fail("directory tree loops back to entry " + num(at));
      if (entries_[at].type == DirectoryEntry::unused || entries_[at].type == DirectoryEntry::root) {
        return forms::fail("directory tree reaches entry " + num(at) + ", which is not a stream or storage");
      }
      seen[at] = true;
      stack.push_back(at);
      at = entries_[at].left;
    }
    at = stack.back();
    stack.pop_back();
    root_children_.push_back(at);
    at = entries_[at].right;
  }
  return {};
}

std::vector<std::string> CompoundFile::stream_names() const {
  std::vector<std::string> names;
  for (std::uint32_t i : root_children_) {
    if (entries_[i].type == DirectoryEntry::stream) names.push_back(entries_[i].name);
  }
  return names;
}

// The pointer refers into entries_, so it must not be used after this object is gone. Null means
// no stream directly under the root has that name.
const DirectoryEntry* CompoundFile::find_stream(std::string_view name) const {
  for (std::uint32_t i : root_children_) {
    if (entries_[i].type == DirectoryEntry::stream && same_name(entries_[i].name, name)) return &entries_[i];
  }
  return nullptr;
}

// Turns a stream into byte ranges of the file, in stream order, without reading the data.
// read_stream then decides whether a copy is needed.
forms::Result<std::vector<CompoundFile::Piece>> CompoundFile::pieces_of(const DirectoryEntry& entry) const {
  const std::string what = "stream \"" + entry.name + "\"";
  if (entry.size > file_.size()) return forms::fail(what + " claims " + num(entry.size) + " bytes, more than the file");
  std::vector<Piece> pieces;
  std::size_t left = static_cast<std::size_t>(entry.size);
  // Joins a range that begins where the last one ended. Sectors 4 and 5 of 512 bytes start at 2560
  // and 3072, so they become one piece of 1024 bytes at 2560.
  auto add = [&pieces](std::size_t at, std::size_t length) {
    if (!pieces.empty() && pieces.back().at + pieces.back().length == at) {
      pieces.back().length += length;
    } else {
      pieces.push_back({at, length});
    }
  };
  // The cutoff comes from the header. A stream of exactly that size is already in ordinary
  // sectors; smaller ones are in the mini stream.
  if (entry.size >= mini_cutoff_) {
    auto chain = follow_chain(fat_, entry.start, std::min(sector_count_, fat_.size()),
                              sectors_for(entry.size, sector_size_), what);
    if (!chain) return forms::fail(chain.error());
    for (std::uint32_t id : chain.value()) {
      // The last sector is usually only partly used: 1000 bytes take 512 from the first sector and
      // 488 from the second.
      const std::size_t length = std::min(left, sector_size_);
      add((std::size_t{id} + 1) * sector_size_, length);
      left -= length;
    }
    return pieces;
  }
  // A mini sector needs both a mini-FAT entry and room in the mini stream, where a 512-byte sector
  // holds eight. This bound also keeps the mini_stream_sectors_ index below in range.
  const std::size_t valid = std::min(mini_fat_.size(), mini_stream_sectors_.size() * (sector_size_ / kMiniSectorSize));
  auto chain = follow_chain(mini_fat_, entry.start, valid, sectors_for(entry.size, kMiniSectorSize), what);
  if (!chain) return forms::fail(chain.error());
  for (std::uint32_t id : chain.value()) {
    // With 512-byte sectors, mini sector 10 is at offset 640 of the mini stream: 128 bytes into
    // the second sector of its chain. Since 64 divides the sector size, a mini sector never spans
    // two sectors.
    const std::size_t offset = std::size_t{id} * kMiniSectorSize;
    const std::uint32_t big = mini_stream_sectors_[offset / sector_size_];
    const std::size_t length = std::min(left, kMiniSectorSize);
    add((std::size_t{big} + 1) * sector_size_ + offset % sector_size_, length);
    left -= length;
  }
  return pieces;
}

forms::Result<StreamBytes> CompoundFile::read_stream(const DirectoryEntry& entry) const {
  auto pieces = pieces_of(entry);
  if (!pieces) return forms::fail(pieces.error());
  if (pieces->empty()) return StreamBytes::view({});
  // A stream in one unbroken range is returned as a view of the buffer given to open(), which must
  // therefore outlive the result. Only a stream in several pieces is copied together.
  if (pieces->size() == 1) return StreamBytes::view(ByteReader(file_, pieces->front().at).take(pieces->front().length));
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(entry.size));
  for (const Piece& p : *pieces) {
    const auto part = ByteReader(file_, p.at).take(p.length);
    bytes.insert(bytes.end(), part.begin(), part.end());
  }
  return StreamBytes::owned(std::move(bytes));
}

forms::Result<StreamBytes> CompoundFile::read_stream(std::string_view name) const {
  const DirectoryEntry* entry = find_stream(name);
  if (entry == nullptr) return forms::fail("compound file has no stream named \"" + std::string(name) + "\"");
  return read_stream(*entry);
}

}  // namespace cowsounds
