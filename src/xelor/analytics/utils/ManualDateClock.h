#pragma once

#include <chrono>
#include <cstdint>

#include "xelor/analytics/utils/IDateClock.h"

namespace zandle::xelor::analytics::utils {

// A clock set by hand, for tests and the headless driver.
class ManualDateClock final : public IDateClock {
 public:
  explicit ManualDateClock(std::int64_t msSince1970 = 0) : now_(std::chrono::milliseconds(msSince1970)) {}
  Date now() const override { return now_; }
  void set(Date moment) { now_ = moment; }
  void set(std::int64_t msSince1970) { now_ = Date(std::chrono::milliseconds(msSince1970)); }
  void advance(std::chrono::milliseconds by) { now_ += by; }

 private:
  Date now_;
};

}  // namespace zandle::xelor::analytics::utils
