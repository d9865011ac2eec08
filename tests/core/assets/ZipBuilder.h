/*
 * Lays out a zip archive in memory: for each entry a local header, the name, the data and an
 * optional descriptor, then the central directory and its end record. The adders just collect
 * entries and return the builder for chaining; compression, checksums and offsets are worked out
 * in build(). Names, flags and methods are written as given, so a test can declare entries that a
 * reader must refuse.
 */
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zandle::test {

// Builds zip archives byte by byte, so that each test shows the layout it checks.
class ZipBuilder {
 public:
  struct Entry {
    std::string name;
    std::string data;
    std::uint16_t method = 8;
    std::uint16_t flags = 0;
    bool descriptor = false;  // sizes and checksum after the data, zeros in the local header
  };

  // Negative window bits give raw deflate data without the zlib header and trailer, which is the
  // form a zip entry holds.
  static std::vector<std::uint8_t> deflateRaw(const std::string& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The buffer covers the worst case, so one deflate call with Z_FINISH can complete. There is
    // no loop to continue with if space ran out.
    std::vector<std::uint8_t> out(deflateBound(&stream, data.size()) + 16);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
  }

  ZipBuilder& add(Entry entry) {
    entries_.push_back(std::move(entry));
    return *this;
  }
  ZipBuilder& stored(std::string name, std::string data) { return add({std::move(name), std::move(data), 0}); }
  ZipBuilder& deflated(std::string name, std::string data) { return add({std::move(name), std::move(data), 8}); }
  // Leaves out the end record too, so the output stops after the last entry.
  ZipBuilder& withoutDirectory() {
    directory_ = false;
    return *this;
  }

  std::vector<std::uint8_t> build() const {
    std::vector<std::uint8_t> out, central;
    for (const auto& e : entries_) {
      const auto crc = static_cast<std::uint32_t>(
          crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), static_cast<uInt>(e.data.size())));
      // Only method 8 compresses. Another number keeps the bytes as they are and is merely written
      // into the headers, so a test can declare method 12 or 264 without an encoder for it.
      std::vector<std::uint8_t> payload =
          e.method == 8 ? deflateRaw(e.data) : std::vector<std::uint8_t>(e.data.begin(), e.data.end());
      // Taken before the local header is written, because the directory record must point at its
      // first byte.
      const auto offset = static_cast<std::uint32_t>(out.size());
      // Bit 3 tells a reader that the zeros in the local header are not the real values. The
      // directory record gets the real ones in either case.
      const std::uint16_t flags = e.flags | (e.descriptor ? 0x0008 : 0);
      put32(out, 0x04034B50);
      put16(out, 20);
      put16(out, flags);
      put16(out, e.method);
      put32(out, 0);
      put32(out, e.descriptor ? 0 : crc);
      put32(out, e.descriptor ? 0 : static_cast<std::uint32_t>(payload.size()));
      put32(out, e.descriptor ? 0 : static_cast<std::uint32_t>(e.data.size()));
      put16(out, static_cast<std::uint16_t>(e.name.size()));
      put16(out, 0);
      out.insert(out.end(), e.name.begin(), e.name.end());
      out.insert(out.end(), payload.begin(), payload.end());
      if (e.descriptor) {
        put32(out, 0x08074B50);
        put32(out, crc);
        put32(out, static_cast<std::uint32_t>(payload.size()));
        put32(out, static_cast<std::uint32_t>(e.data.size()));
      }
      put32(central, 0x02014B50);
      put16(central, 20);
      put16(central, 20);
      put16(central, flags);
      put16(central, e.method);
      put32(central, 0);
      put32(central, crc);
      put32(central, static_cast<std::uint32_t>(payload.size()));
      put32(central, static_cast<std::uint32_t>(e.data.size()));
      put16(central, static_cast<std::uint16_t>(e.name.size()));
      put16(central, 0);
      put16(central, 0);
      put16(central, 0);
      put16(central, 0);
      put32(central, 0);
      put32(central, offset);
      central.insert(central.end(), e.name.begin(), e.name.end());
    }
    if (!directory_) return out;
    // The directory starts where the entries end. Without entries that is 0, and the output is
    // just the 22-byte end record.
    const auto directoryAt = static_cast<std::uint32_t>(out.size());
    out.insert(out.end(), central.begin(), central.end());
    put32(out, 0x06054B50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<std::uint16_t>(entries_.size()));
    put16(out, static_cast<std::uint16_t>(entries_.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, directoryAt);
    put16(out, 0);
    return out;
  }

  static void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  // Writes the low byte first, as zip requires: 0x04034B50 goes out as 50 4B 03 04.
  static void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }

 private:
  std::vector<Entry> entries_;
  bool directory_ = true;
};

}  // namespace zandle::test
