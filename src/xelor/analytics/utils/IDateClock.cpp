/*
 * Supplies the system clock, created on the first call and shared by all later ones.
 */
#include "xelor/analytics/utils/IDateClock.h"

#include "xelor/analytics/utils/SystemDateClock.h"

namespace zandle::xelor::analytics::utils {

std::shared_ptr<IDateClock> IDateClock::system() {
  static const std::shared_ptr<IDateClock> clock = std::make_shared<SystemDateClock>();
  return clock;
}

}  // namespace zandle::xelor::analytics::utils
