#pragma once

#include <cstdint>
#include <random>

#include "game/IRandomSource.h"

namespace zandle::game {

// The game's random source: seeded from the device at start, or with a fixed seed for replays.
class MersenneRandomSource : public IRandomSource {
 public:
  MersenneRandomSource();
  explicit MersenneRandomSource(std::uint64_t seed) : engine_(seed) {}

  double nextUnit() override;

 private:
  std::mt19937_64 engine_;
  std::uniform_real_distribution<double> unit_{0.0, 1.0};
};

}  // namespace zandle::game
