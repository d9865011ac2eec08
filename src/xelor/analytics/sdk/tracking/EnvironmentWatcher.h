#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "xelor/analytics/sdk/IEnvironment.h"
#include "xelor/analytics/sdk/TimeSpan.h"
#include "xelor/analytics/sdk/dispatch/ITimer.h"
#include "xelor/analytics/sdk/tracking/IComponent.h"

namespace zandle::xelor::analytics::sdk {

// Reports "EnvironmentChanged" with every watched property at start, then with those that changed.
class EnvironmentWatcher final : public IComponent, public std::enable_shared_from_this<EnvironmentWatcher> {
 public:
  static constexpr const char* EVENT_NAME = "EnvironmentChanged";

  EnvironmentWatcher(std::shared_ptr<IEnvironment> environment, std::shared_ptr<ITimer> timer, TimeSpan period,
                     const std::vector<std::string>& extraProperties = {});
  ~EnvironmentWatcher() override;

  void initialize(std::shared_ptr<TrackingManager> trackingManager) override;

 private:
  // The property's value as text; "" for one the environment does not have.
  std::string valueOf(const std::string& property) const;
  static std::string keyOf(const std::string& property);
  void check();

  std::shared_ptr<IEnvironment> environment_;
  std::shared_ptr<ITimer> timer_;
  TimeSpan period_;
  std::shared_ptr<TrackingManager> trackingManager_;
  std::vector<std::string> properties_;
  std::map<std::string, std::string> remembered_;
};

}  // namespace zandle::xelor::analytics::sdk
