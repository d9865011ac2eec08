/*
 * Splits a stored millisecond total into calendar-like parts: each getter divides by its unit,
 * wraps at the next larger unit and rounds down.
 */
#include "xelor/analytics/sdk/TimeSpan.h"

#include <cmath>

namespace zandle::xelor::analytics::sdk {

TimeSpan::TimeSpan(double milliseconds) : totalMilliseconds_(std::floor(milliseconds)) {}

TimeSpan TimeSpan::createFromDates(utils::Date start, utils::Date end) {
  return TimeSpan(static_cast<double>((end - start).count()));
}

// Days do not wrap. For 90061001 ms every part is 1: one day, hour, minute, second and
// millisecond.
double TimeSpan::days() const { return std::floor(totalMilliseconds_ / MILLISECONDS_IN_DAY); }
double TimeSpan::hours() const { return std::floor(std::fmod(totalMilliseconds_ / MILLISECONDS_IN_HOUR, 24)); }
double TimeSpan::minutes() const { return std::floor(std::fmod(totalMilliseconds_ / MILLISECONDS_IN_MINUTE, 60)); }
double TimeSpan::seconds() const { return std::floor(std::fmod(totalMilliseconds_ / MILLISECONDS_IN_SECOND, 60)); }
double TimeSpan::milliseconds() const { return std::floor(std::fmod(totalMilliseconds_, MILLISECONDS_IN_SECOND)); }

}  // namespace zandle::xelor::analytics::sdk
