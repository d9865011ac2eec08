#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "xelor/analytics/ga/IWebAnalyticsTracker.h"

namespace zandle::xelor::analytics::ga {

// The web-analytics bridge: made with a domain and an account, ready at once, and forwarding events
// and page views to the web-analytics client it is given. Without a client it takes nothing.
class GATovTracker final : public IWebAnalyticsTracker {
 public:
  GATovTracker(std::string domain, std::string account, std::shared_ptr<IWebAnalyticsTracker> client = nullptr);

  bool isReady() const { return ready_; }
  const std::string& domain() const { return domain_; }
  const std::string& account() const { return account_; }

  bool trackEvent(const std::string& category, const std::string& action,
                  const std::optional<std::string>& label = std::nullopt,
                  double value = std::numeric_limits<double>::quiet_NaN()) override;
  void trackPageview(const std::string& pageURL = "") override;

 private:
  std::string domain_;
  std::string account_;
  std::shared_ptr<IWebAnalyticsTracker> client_;
  bool ready_ = false;
};

}  // namespace zandle::xelor::analytics::ga
