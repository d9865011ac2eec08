#pragma once

#include <cstdint>

namespace zandle::tools {

// A tiny seeded generator: the art and the sounds scatter details the same way on every build.
class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}

  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 16777216.0;
  }
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  std::uint32_t state_;
};

}  // namespace zandle::tools
