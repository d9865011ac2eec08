#pragma once

namespace zandle::game {

// A source of uniform random numbers, injected so that dealt boards can be replayed in tests.
class IRandomSource {
 public:
  virtual ~IRandomSource() = default;

  // A number drawn uniformly from [0, 1).
  virtual double nextUnit() = 0;
};

}  // namespace zandle::game
