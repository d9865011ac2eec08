/*
 * Makes a GUID from 16 bytes, taken from the replacement source if one is set and otherwise from
 * the system, then fixes the marker bits and formats the text.
 */
#include "platform/Guid.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

namespace zandle::platform {
namespace {

// The kernel's generator: no seed to share between processes, nothing repeats after a fork.
void systemEntropy(std::span<std::uint8_t> bytes) {
  // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop
  // continues from filled. Another error ends it, and random_device supplies the rest.
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
    } else if (got < 0 && errno != EINTR) {
      break;
    }
  }
  if (filled == bytes.size()) return;
  std::random_device device;
  for (; filled < bytes.size(); ++filled) bytes[filled] = static_cast<std::uint8_t>(device());
}

}  // namespace

Guid::Source& Guid::replacement() {
  static Source source;
  return source;
}

std::string Guid::create() {
  std::array<std::uint8_t, 16> bytes{};
  if (const Source& source = replacement()) {
    source(bytes);
  } else {
    systemEntropy(bytes);
  }
  return fromBytes(bytes);
}

std::string Guid::fromBytes(std::array<std::uint8_t, 16> b) {
  // Only the marker bits change: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes 0xBF.
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

Guid::ScopedSource::ScopedSource(Source source) : previous_(std::exchange(replacement(), std::move(source))) {}

// Puts back what was active before, so nested sources must end in reverse order.
Guid::ScopedSource::~ScopedSource() { replacement() = std::move(previous_); }

}  // namespace zandle::platform
