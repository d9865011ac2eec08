#pragma once

#include <memory>

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"
#include "xelor/IAnalyticManager.h"
#include "xelor/manager/AnalyticManager.h"

namespace zandle::core::analytic {

class AnalyticModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit AnalyticModuleInfo(const std::string& name) : BaseModuleInfo(name) { _version = VERSION; }

 protected:
  static constexpr const char* VERSION = "1.0.3";
};

// Offers the analytics manager, started from the start record under "xelorAnalytic". Its analytics
// store lies beside the game's store. `destroy` ends the tracking client, so nothing of it outlives
// the application and a later start in the same process is allowed.
class AnalyticModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "AnalyticModule";
  static constexpr const char* INTERFACE_IANALYTIC_MANAGER = xelor::IAnalyticManager::QUALIFIED_NAME;
  static constexpr const char* XELOR_ANALYTIC = "xelorAnalytic";
  static constexpr const char* GOOGLE_ANALYTIC = "googleAnalytic";
  static constexpr const char* XELOR_ANALYTIC_USER_ID = "xelorAnalyticUserId";
  // The game store's folder, which the analytics store follows.
  static constexpr const char* STORAGE_PATH = "param.StorageModule.path";

  AnalyticModule() {
    _info = std::make_unique<AnalyticModuleInfo>(MODULE_NAME);
    _interfaces.push_back(INTERFACE_IANALYTIC_MANAGER);
  }
  ~AnalyticModule() override { destroy(); }

  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::shared_ptr<core::IService> getRealization(const std::string& interfaceName) override;
  void destroy() override;
  std::string toString() const override { return "[object AnalyticModule]"; }

 private:
  std::shared_ptr<xelor::AnalyticManager> manager_;
};

}  // namespace zandle::core::analytic
