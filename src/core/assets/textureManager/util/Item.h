#pragma once

#include <cstdint>

namespace zandle::core::assets {

// What every registry entry counts: its uses, its eviction priority and its share of the estimate.
class Item {
 public:
  Item(int priority, bool atf, std::int64_t size) : priority(priority), atf(atf), size(size) {}
  virtual ~Item() = default;

  // May fall below 0: an unforced removal subtracts one whatever the count.
  int useTexture = 0;
  const int priority;
  const bool atf;
  const std::int64_t size;
};

}  // namespace zandle::core::assets
