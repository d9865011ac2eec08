/*
 * Passes events and page views on to the client given at construction. The client is never
 * replaced later, so a tracker made without one answers false to each event and drops page views.
 */
#include "xelor/analytics/ga/GATovTracker.h"

#include <utility>

namespace zandle::xelor::analytics::ga {

GATovTracker::GATovTracker(std::string domain, std::string account, std::shared_ptr<IWebAnalyticsTracker> client)
    : domain_(std::move(domain)), account_(std::move(account)), client_(std::move(client)) {
  ready_ = true;
}

bool GATovTracker::trackEvent(const std::string& category, const std::string& action,
                              const std::optional<std::string>& label, double value) {
  return client_ ? client_->trackEvent(category, action, label, value) : false;
}

void GATovTracker::trackPageview(const std::string& pageURL) {
  if (client_) client_->trackPageview(pageURL);
}

}  // namespace zandle::xelor::analytics::ga
