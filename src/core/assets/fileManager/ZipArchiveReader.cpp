#include "core/assets/fileManager/ZipArchiveReader.h"

#include <zlib.h>

#include <algorithm>
#include <map>
#include <optional>

namespace zandle::core::assets {
namespace {
constexpr std::uint32_t LOCAL_HEADER = 0x04034B50;
constexpr std::uint32_t CENTRAL_HEADER = 0x02014B50;
constexpr std::uint32_t END_OF_DIRECTORY = 0x06054B50;
constexpr std::uint32_t DESCRIPTOR = 0x08074B50;
constexpr std::size_t LOCAL_SIZE = 30;
constexpr std::size_t CENTRAL_SIZE = 46;
constexpr std::size_t END_SIZE = 22;
constexpr std::uint16_t FLAG_ENCRYPTED = 0x0001;
constexpr std::uint16_t FLAG_DESCRIPTOR = 0x0008;
constexpr std::uint16_t METHOD_STORED = 0;
constexpr std::uint16_t METHOD_DEFLATE = 8;
constexpr std::uint32_t ZIP64_MARK = 0xFFFFFFFF;
// Deflate cannot expand data by more than about 1032 to 1: a larger claim is corrupt, and is refused
// before any memory is set aside for it.
constexpr std::uint64_t MAX_DEFLATE_RATIO = 1032;

std::uint16_t read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
std::uint32_t read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::uint64_t read64(std::span<const std::uint8_t> bytes, std::size_t at) {
  return read32(bytes, at) | (std::uint64_t{read32(bytes, at + 4)} << 32);
}

struct Sizes {
  std::uint32_t crc;
  std::uint32_t compressed;
  std::uint32_t uncompressed;
};

constexpr std::uint16_t ZIP64_TAG = 0x0001;

// Streaming tools write 0xFFFFFFFF sizes and keep the real ones in the zip64 extra field, in the order
// uncompressed, compressed, header offset, each present only when its field is marked. Sizes that
// do not fit 32 bits are not supported. False when a marked field has no value.
bool widen(std::span<const std::uint8_t> extra, std::initializer_list<std::uint32_t*> fields, bool& found) {
  found = false;
  std::size_t at = 0;
  while (extra.size() - at >= 4) {
    const std::uint16_t tag = read16(extra, at);
    const std::size_t length = read16(extra, at + 2);
    if (extra.size() - at - 4 < length) return false;
    if (tag == ZIP64_TAG) {
      found = true;
      std::size_t value = at + 4;
      for (auto* field : fields) {
        if (*field != ZIP64_MARK) continue;
        if (value + 8 > at + 4 + length) return false;
        const std::uint64_t wide = read64(extra, value);
        if (wide >= ZIP64_MARK) return false;
        *field = static_cast<std::uint32_t>(wide);
        value += 8;
      }
      return true;
    }
    at += 4 + length;
  }
  for (auto* field : fields)
    if (*field == ZIP64_MARK) return false;
  return true;
}

// The central directory's sizes by the offset of each entry's local header; empty when the archive
// has no readable directory.
std::map<std::size_t, Sizes> readCentralDirectory(std::span<const std::uint8_t> bytes) {
  std::map<std::size_t, Sizes> records;
  if (bytes.size() < END_SIZE) return records;
  const std::size_t last = bytes.size() - END_SIZE;
  const std::size_t first = last > 0xFFFF ? last - 0xFFFF : 0;
  std::optional<std::size_t> end;
  for (std::size_t at = last + 1; at-- > first;) {
    if (read32(bytes, at) == END_OF_DIRECTORY) {
      end = at;
      break;
    }
  }
  if (!end) return records;
  const std::size_t count = read16(bytes, *end + 10);
  const std::size_t size = read32(bytes, *end + 12);
  std::size_t at = read32(bytes, *end + 16);
  if (at > *end || size > *end - at) return records;
  const std::size_t stop = at + size;
  for (std::size_t i = 0; i < count; ++i) {
    if (stop - at < CENTRAL_SIZE || read32(bytes, at) != CENTRAL_HEADER) break;
    Sizes sizes{read32(bytes, at + 16), read32(bytes, at + 20), read32(bytes, at + 24)};
    std::uint32_t offset = read32(bytes, at + 42);
    const std::size_t nameLength = read16(bytes, at + 28);
    const std::size_t extraLength = read16(bytes, at + 30);
    const std::size_t variable = nameLength + extraLength + read16(bytes, at + 32);
    if (stop - at - CENTRAL_SIZE < variable) break;
    bool zip64 = false;
    if (widen(bytes.subspan(at + CENTRAL_SIZE + nameLength, extraLength),
              {&sizes.uncompressed, &sizes.compressed, &offset}, zip64))
      records.emplace(offset, sizes);
    at += CENTRAL_SIZE + variable;
  }
  return records;
}

// Whether an end-of-directory record, with its comment, lies whole between `from` and the end. An
// archive cut short anywhere in its directory has lost the end of that record.
bool endOfDirectoryWhole(std::span<const std::uint8_t> bytes, std::size_t from) {
  if (bytes.size() < END_SIZE || bytes.size() - END_SIZE < from) return false;
  const std::size_t last = bytes.size() - END_SIZE;
  const std::size_t first = std::max(from, last > 0xFFFF ? last - 0xFFFF : std::size_t{0});
  for (std::size_t at = last + 1; at-- > first;) {
    if (read32(bytes, at) == END_OF_DIRECTORY) return read16(bytes, at + 20) <= last - at;
  }
  return false;
}

// Inflates exactly `size` bytes; anything else (corrupt data, too little, too much) is an error.
bool inflateExactly(std::span<const std::uint8_t> data, std::uint32_t size, std::vector<std::uint8_t>& out) {
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  // One byte of room beyond the declared size shows an entry that would inflate past it.
  out.resize(std::size_t{size} + 1);
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  const bool exact = result == Z_STREAM_END && stream.total_out == size;
  inflateEnd(&stream);
  out.resize(exact ? size : 0);
  return exact;
}
}  // namespace

bool ZipArchiveReader::isSafeName(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t slash = std::min(name.find('/', start), name.size());
    if (name.compare(start, slash - start, "..") == 0 && slash - start == 2) return false;
    start = slash + 1;
  }
  return true;
}

ZipArchiveReader::Result ZipArchiveReader::read(std::span<const std::uint8_t> bytes) {
  Result result;
  std::optional<std::map<std::size_t, Sizes>> directory;
  // An empty file has a wrong first signature like any other non-archive.
  if (bytes.empty()) result.softFaults.push_back("not a zip archive");
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t left = bytes.size() - at;
    // After the entries comes the central directory, which may be left out, but not cut off.
    if (at > 0 && (left < 4 || read32(bytes, at) != LOCAL_HEADER)) {
      if (!endOfDirectoryWhole(bytes, at)) result.error = "archive cut short in the central directory";
      break;
    }
    if (left < 4) {
      result.error = "archive cut short in a header";
      break;
    }
    if (read32(bytes, at) != LOCAL_HEADER) {
      // The central directory ends the walk; anything else at the start is no archive at all.
      if (read32(bytes, at) != END_OF_DIRECTORY) result.softFaults.push_back("not a zip archive");
      break;
    }
    if (left < LOCAL_SIZE) {
      result.error = "archive cut short in a header";
      break;
    }
    const std::uint16_t flags = read16(bytes, at + 6);
    const std::uint16_t method = read16(bytes, at + 8);
    Sizes sizes{read32(bytes, at + 14), read32(bytes, at + 18), read32(bytes, at + 22)};
    const std::size_t nameLength = read16(bytes, at + 26);
    const std::size_t extraLength = read16(bytes, at + 28);
    if (left - LOCAL_SIZE < nameLength + extraLength) {
      result.error = "archive cut short in an entry name";
      break;
    }
    std::string name(reinterpret_cast<const char*>(bytes.data() + at + LOCAL_SIZE), nameLength);
    const std::size_t dataStart = at + LOCAL_SIZE + nameLength + extraLength;
    bool zip64 = false;
    const auto extra = bytes.subspan(at + LOCAL_SIZE + nameLength, extraLength);
    if (!widen(extra, {&sizes.uncompressed, &sizes.compressed}, zip64) && !(flags & FLAG_DESCRIPTOR)) {
      result.error = "entry " + name + " has sizes this reader does not support";
      break;
    }

    if (flags & FLAG_DESCRIPTOR) {
      if (!directory) directory = readCentralDirectory(bytes);
      const auto record = directory->find(at);
      if (record == directory->end()) {
        result.error = "entry " + name + " has its sizes in a data descriptor and no directory record";
        break;
      }
      sizes = record->second;
    }
    if (sizes.compressed == ZIP64_MARK || sizes.uncompressed == ZIP64_MARK) {
      result.error = "entry " + name + " has sizes this reader does not support";
      break;
    }
    if (bytes.size() - dataStart < sizes.compressed) {
      result.error = "archive cut short in the data of " + name;
      break;
    }
    std::size_t next = dataStart + sizes.compressed;
    if (flags & FLAG_DESCRIPTOR) {
      const bool signed_ = bytes.size() - next >= 4 && read32(bytes, next) == DESCRIPTOR;
      // Zip64 descriptors hold 8-byte sizes.
      const std::size_t length = (signed_ ? 4 : 0) + (zip64 ? 20 : 12);
      if (bytes.size() - next < length) {
        result.error = "archive cut short in the data descriptor of " + name;
        break;
      }
      next += length;
    }
    const auto data = bytes.subspan(dataStart, sizes.compressed);
    at = next;

    // Folders and empty files hold nothing to register.
    if (sizes.compressed == 0) continue;
    if (!isSafeName(name)) {
      result.softFaults.push_back("zip entry with an unsafe name skipped: " + name);
      continue;
    }
    if (flags & FLAG_ENCRYPTED) {
      result.softFaults.push_back("encrypted zip entry skipped: " + name);
      continue;
    }
    if (method != METHOD_STORED && method != METHOD_DEFLATE) {
      result.softFaults.push_back("zip entry with compression method " + std::to_string(method) + " skipped: " + name);
      continue;
    }

    Entry entry{std::move(name), {}};
    if (method == METHOD_STORED) {
      if (sizes.uncompressed != sizes.compressed) {
        result.error = "stored entry " + entry.name + " has two different sizes";
        break;
      }
      entry.bytes.assign(data.begin(), data.end());
    } else {
      if (sizes.uncompressed > (std::uint64_t{sizes.compressed} + 1) * MAX_DEFLATE_RATIO ||
          !inflateExactly(data, sizes.uncompressed, entry.bytes)) {
        result.error = "deflated entry " + entry.name + " is corrupt or not of its declared size";
        break;
      }
    }
    const auto crc = crc32_z(0L, entry.bytes.data(), entry.bytes.size());
    if (crc != sizes.crc) {
      result.error = "entry " + entry.name + " fails its checksum";
      break;
    }
    result.entries.push_back(std::move(entry));
  }
  if (!result.ok()) result.entries.clear();
  return result;
}

}  // namespace zandle::core::assets
