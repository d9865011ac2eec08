/*
 * Checks the date text that analytics sends and the clocks behind it. Each zone case sets the
 * process-wide TZ variable through a scoped guard, formats a fixed instant and compares local time
 * plus offset. Because TZ belongs to the whole process, the guard must restore it before another
 * test reads local time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "xelor/analytics/utils/DateUtils.h"
#include "xelor/analytics/utils/IDateClock.h"
#include "xelor/analytics/utils/ManualDateClock.h"

using namespace zandle::xelor::analytics::utils;

namespace {

// Sets TZ for one test and puts the earlier value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The text is copied at once, since the setenv below may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    // An empty optional means TZ was not set, which differs from set but empty, so it is removed
    // again.
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

Date at(long long ms) { return Date(std::chrono::milliseconds(ms)); }

}  // namespace

TEST(DateUtils, TimeTextNamesTheSameInstantInEveryZone) {
  constexpr long long march5 = 1709665629000;  // 2024-03-05 19:07:09 UTC
  constexpr long long july1 = 1719835200000;   // 2024-07-01 12:00:00 UTC
  struct Case {
    const char* zone;
    long long ms;
    const char* text;
  };
  // POSIX zone texts count hours west of UTC, so the sign flips: "JST-9" is nine hours ahead, and
  // 19:07:09 UTC becomes 04:07:09+09:00 on the next day. A zero offset is written as -00:00.
  const Case cases[] = {
      {"EST5", march5, "2024-03-05T14:07:09-05:00"},
      {"UTC0", march5, "2024-03-05T19:07:09-00:00"},
      {"JST-9", march5, "2024-03-06T04:07:09+09:00"},
      {"IST-5:30", march5, "2024-03-06T00:37:09+05:30"},
      {"<-0330>3:30", march5, "2024-03-05T15:37:09-03:30"},
      {"AEST-10", march5, "2024-03-06T05:07:09+10:00"},
      {"<+0545>-5:45", march5, "2024-03-06T00:52:09+05:45"},
      // Daylight saving of that very moment.
      {"EST5EDT", july1, "2024-07-01T08:00:00-04:00"},
      {"EST5EDT,M3.2.0,M11.1.0", july1, "2024-07-01T08:00:00-04:00"},
      {"EST5EDT,M3.2.0,M11.1.0", march5, "2024-03-05T14:07:09-05:00"},
      // Milliseconds are dropped, never rounded up into the next second.
      {"UTC0", march5 + 999, "2024-03-05T19:07:09-00:00"},
  };
  for (const Case& c : cases) {
    ScopedTimeZone zone(c.zone);
    EXPECT_EQ(DateUtils::getTimeUtc(at(c.ms)), c.text) << c.zone;
  }
}

TEST(DateUtils, FollowsAZoneChangedBetweenCalls) {
  ScopedTimeZone first("UTC0");
  EXPECT_EQ(DateUtils::getTimeUtc(at(0)), "1970-01-01T00:00:00-00:00");
  // No tzset follows, so getTimeUtc itself has to notice the new zone.
  setenv("TZ", "JST-9", 1);
  EXPECT_EQ(DateUtils::getTimeUtc(at(0)), "1970-01-01T09:00:00+09:00");
}

TEST(DateClock, SystemClockCountsFrom1970AndTheManualOneIsSetByHand) {
  const long long wall = static_cast<long long>(std::time(nullptr)) * 1000;
  const long long read = IDateClock::system()->now().time_since_epoch().count();
  // std::time drops the fraction of a second, so the two readings may differ by up to a second
  // even when taken together; 5000 ms leaves room for that.
  EXPECT_LT(std::llabs(read - wall), 5000);
  ManualDateClock clock(1709665629000);
  clock.advance(std::chrono::milliseconds(1500));
  EXPECT_EQ(clock.now().time_since_epoch().count(), 1709665630500);
}
