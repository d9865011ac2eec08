/*
 * Builds a complete zip archive in memory. The content is deflated first, because the local header
 * ahead of the data already needs the packed size. The archive is then the local header, the
 * packed data, the central directory and the end record, in that order.
 */
#include "baker/ZipWriter.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

namespace zandle::tools {

namespace {

// Zip numbers are stored low byte first on every platform: 0x0021 becomes 21 00.
void put16(std::vector<unsigned char>& out, std::uint32_t value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void put32(std::vector<unsigned char>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

std::vector<unsigned char> rawDeflate(const std::string& content) {
  // The negative window size asks for raw deflate without the zlib header and trailer, as zip
  // method 8 requires.
  z_stream stream{};
  if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("words.zip: cannot start deflate");
  }
  // deflateBound() gives room for the worst case, so one call with Z_FINISH can complete the
  // stream.
  std::vector<unsigned char> out(deflateBound(&stream, content.size()));
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  stream.avail_in = static_cast<uInt>(content.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) {
    throw std::runtime_error("words.zip: deflate failed");
  }
  return out;
}

}  // namespace

std::vector<unsigned char> ZipWriter::singleEntry(const std::string& entryName, const std::string& content) {
  std::vector<unsigned char> packed = rawDeflate(content);
  auto crc = static_cast<std::uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
  const std::uint32_t dosTime = 0;       // 00:00:00
  const std::uint32_t dosDate = 0x0021;  // 1980-01-01
  // Both headers come from one lambda, so the sizes, checksum and name they share cannot differ.
  auto header = [&](std::vector<unsigned char>& out, bool central) {
    put32(out, central ? 0x02014b50 : 0x04034b50);
    if (central) {
      put16(out, 20);  // made by
    }
    put16(out, 20);  // version needed
    put16(out, 0);   // flags: no data descriptor
    put16(out, 8);   // deflate
    put16(out, dosTime);
    put16(out, dosDate);
    put32(out, crc);
    put32(out, static_cast<std::uint32_t>(packed.size()));
    put32(out, static_cast<std::uint32_t>(content.size()));
    put16(out, static_cast<std::uint32_t>(entryName.size()));
    put16(out, 0);  // extra field
    if (central) {
      put16(out, 0);  // comment
      put16(out, 0);  // disk
      put16(out, 0);  // internal attributes
      put32(out, 0);  // external attributes
      // The offset is 0 because the only entry starts the archive.
      put32(out, 0);  // local header offset
    }
    out.insert(out.end(), entryName.begin(), entryName.end());
  };
  std::vector<unsigned char> zip;
  header(zip, false);
  zip.insert(zip.end(), packed.begin(), packed.end());
  // Taken before the second header is added, since the end record must point to where the
  // directory begins.
  auto centralOffset = static_cast<std::uint32_t>(zip.size());
  header(zip, true);
  auto centralSize = static_cast<std::uint32_t>(zip.size()) - centralOffset;
  put32(zip, 0x06054b50);
  put16(zip, 0);
  put16(zip, 0);
  // The entry count appears twice: on this disk and in total.
  put16(zip, 1);
  put16(zip, 1);
  put32(zip, centralSize);
  put32(zip, centralOffset);
  put16(zip, 0);
  return zip;
}

}  // namespace zandle::tools
