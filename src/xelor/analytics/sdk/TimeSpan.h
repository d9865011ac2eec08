/*
 * Represents a duration as one floored millisecond total, from which every reading is computed on
 * demand. Factories convert their unit to milliseconds and go through the constructor, so rounding
 * happens once, after the conversion.
 */
#pragma once

#include "xelor/analytics/utils/Date.h"

namespace zandle::xelor::analytics::sdk {

// A duration in whole milliseconds. Parts are taken with a modulo that keeps the sign of the total.
class TimeSpan {
 public:
  // Doubles, so that dividing by them keeps the fraction the total getters return.
  static constexpr double MILLISECONDS_IN_DAY = 86400000;
  static constexpr double MILLISECONDS_IN_HOUR = 3600000;
  static constexpr double MILLISECONDS_IN_MINUTE = 60000;
  static constexpr double MILLISECONDS_IN_SECOND = 1000;

  // Rounds down: 1500.7 holds 1500, -0.5 holds -1.
  explicit TimeSpan(double milliseconds);

  static TimeSpan createFromMilliseconds(double milliseconds) { return TimeSpan(milliseconds); }
  // Fractions below a millisecond are lost: 1.5 seconds holds 1500, but 0.0005 seconds holds 0.
  static TimeSpan createFromSeconds(double seconds) { return TimeSpan(seconds * MILLISECONDS_IN_SECOND); }
  static TimeSpan createFromMinutes(double minutes) { return TimeSpan(minutes * MILLISECONDS_IN_MINUTE); }
  static TimeSpan createFromHours(double hours) { return TimeSpan(hours * MILLISECONDS_IN_HOUR); }
  static TimeSpan createFromDays(double days) { return TimeSpan(days * MILLISECONDS_IN_DAY); }
  // End minus start.
  static TimeSpan createFromDates(utils::Date start, utils::Date end);

  // Parts, not totals: 5400000 ms gives hours() 1 and minutes() 30, while totalHours() gives 1.5.
  // Each part is rounded down separately, so -1500 ms gives seconds() -2 and milliseconds() -500.
  double days() const;
  double hours() const;
  double minutes() const;
  double seconds() const;
  double milliseconds() const;

  double totalDays() const { return totalMilliseconds_ / MILLISECONDS_IN_DAY; }
  double totalHours() const { return totalMilliseconds_ / MILLISECONDS_IN_HOUR; }
  double totalMinutes() const { return totalMilliseconds_ / MILLISECONDS_IN_MINUTE; }
  double totalSeconds() const { return totalMilliseconds_ / MILLISECONDS_IN_SECOND; }
  double totalMilliseconds() const { return totalMilliseconds_; }

 private:
  double totalMilliseconds_;
};

}  // namespace zandle::xelor::analytics::sdk
