#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace zandle::platform {

// Random version-4 GUIDs: 36 lower-case characters, 8-4-4-4-12, drawn from the system's entropy.
class Guid {
 public:
  // Fills the given bytes with random bytes.
  using Source = std::function<void(std::span<std::uint8_t>)>;

  static std::string create();

  // Formats 16 bytes as a GUID text, setting the version (4) and variant (10xx) bits.
  static std::string fromBytes(std::array<std::uint8_t, 16> bytes);

  // Replaces the entropy for its lifetime, so a test can know which GUIDs come next.
  class ScopedSource {
   public:
    explicit ScopedSource(Source source);
    ~ScopedSource();
    ScopedSource(const ScopedSource&) = delete;
    ScopedSource& operator=(const ScopedSource&) = delete;

   private:
    Source previous_;
  };

 private:
  static Source& replacement();
};

}  // namespace zandle::platform
