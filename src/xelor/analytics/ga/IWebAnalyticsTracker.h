#pragma once

#include <limits>
#include <optional>
#include <string>

namespace zandle::xelor::analytics::ga {

// What the bridge needs of a web-analytics client: events and page views. No client ships in this
// build.
class IWebAnalyticsTracker {
 public:
  virtual ~IWebAnalyticsTracker() = default;
  // Gives the client's answer: whether it took the event.
  virtual bool trackEvent(const std::string& category, const std::string& action,
                          const std::optional<std::string>& label = std::nullopt,
                          double value = std::numeric_limits<double>::quiet_NaN()) = 0;
  virtual void trackPageview(const std::string& pageURL = "") = 0;
};

}  // namespace zandle::xelor::analytics::ga
