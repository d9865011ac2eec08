#pragma once

#include <cstdint>
#include <optional>

namespace zandle::setting {

// The seed of the boards' letters for this run, when one is given (the headless driver's --seed):
// with it, the seed and the order of the deals alone decide every board.
class BoardSeed {
 public:
  static std::optional<std::uint64_t> value() { return value_; }
  static void set(std::optional<std::uint64_t> value) { value_ = value; }

 private:
  static inline std::optional<std::uint64_t> value_;
};

}  // namespace zandle::setting
