#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace zandle::platform {

// A uniform random fraction in [0, 1). Parts that draw random numbers take a source, so that tests can
// give them fixed draws.
class Random {
 public:
  virtual ~Random() = default;
  virtual double nextFraction() = 0;

  // The process-wide source, seeded from the system's entropy at first use.
  static std::shared_ptr<Random> standard();
  // A source of its own: the same seed gives the same draws on every machine; no seed, fresh entropy.
  static std::shared_ptr<Random> own(std::optional<std::uint64_t> seed = std::nullopt);
};

}  // namespace zandle::platform
