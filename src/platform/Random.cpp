#include "platform/Random.h"

#include <random>

namespace zandle::platform {

namespace {

class StandardRandom final : public Random {
 public:
  StandardRandom() : engine_(std::random_device{}()) {}
  explicit StandardRandom(std::uint64_t seed) : engine_(seed) {}
  // The top 53 bits as a fraction: never 1, unlike a distribution that may round up.
  double nextFraction() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace

std::shared_ptr<Random> Random::standard() {
  static const std::shared_ptr<Random> source = std::make_shared<StandardRandom>();
  return source;
}

std::shared_ptr<Random> Random::own(std::optional<std::uint64_t> seed) {
  return seed ? std::make_shared<StandardRandom>(*seed) : std::make_shared<StandardRandom>();
}

}  // namespace zandle::platform
