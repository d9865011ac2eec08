#pragma once

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

namespace zandle::core::analytic {

class AnalyticModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit AnalyticModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
  }

 protected:
  static constexpr const char* VERSION = "1.0.3";
};

// Placeholder until its services are built: it offers nothing and completes at once.
class AnalyticModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "AnalyticModule";

  AnalyticModule() { _info = std::make_unique<AnalyticModuleInfo>(MODULE_NAME); }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::string toString() const override { return "[object AnalyticModule]"; }
};

}  // namespace zandle::core::analytic
