#pragma once

#include <memory>

namespace zandle::platform {

// A uniform random fraction in [0, 1). Parts that draw random numbers take a source, so that tests can
// give them fixed draws.
class Random {
 public:
  virtual ~Random() = default;
  virtual double nextFraction() = 0;

  // The process-wide source, seeded from the system's entropy at first use.
  static std::shared_ptr<Random> standard();
};

}  // namespace zandle::platform
