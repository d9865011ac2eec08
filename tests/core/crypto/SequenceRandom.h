#pragma once

#include <cstddef>
#include <vector>

#include "platform/Random.h"

namespace zandle::test {

// Gives the listed fractions in turn, over and over.
class SequenceRandom final : public platform::Random {
 public:
  explicit SequenceRandom(std::vector<double> fractions) : fractions_(std::move(fractions)) {}
  double nextFraction() override { return fractions_[next_++ % fractions_.size()]; }

 private:
  std::vector<double> fractions_;
  std::size_t next_ = 0;
};

}  // namespace zandle::test
