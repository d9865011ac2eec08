#pragma once

#include <memory>

#include "xelor/analytics/utils/Date.h"

namespace zandle::xelor::analytics::utils {

// Tells the wall-clock time. Parts that stamp moments take a clock, so that tests can set the time.
class IDateClock {
 public:
  virtual ~IDateClock() = default;
  virtual Date now() const = 0;

  // The system clock, shared by the whole program.
  static std::shared_ptr<IDateClock> system();
};

}  // namespace zandle::xelor::analytics::utils
