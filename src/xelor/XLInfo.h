#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/NativeStage.h"
#include "xelor/analytics/sdk/InputState.h"
#include "xelor/analytics/sdk/SessionInfo.h"
#include "xelor/analytics/sdk/Settings.h"
#include "xelor/analytics/sdk/ValidationOptions.h"

namespace zandle::xelor {

// The analytics start record that the configurator puts into the module parameters. Missing options
// take their defaults: `Silent`, `Default` settings and the `Undefined` input state.
class XLInfo {
 public:
  XLInfo(std::shared_ptr<analytics::sdk::SessionInfo> sessionInfo, std::optional<std::string> xelorServerUrl,
         const analytics::sdk::ValidationOptions* validationOptions = nullptr,
         std::shared_ptr<analytics::sdk::Settings> settings = nullptr,
         const std::shared_ptr<platform::NativeStage>& stage = nullptr,
         std::shared_ptr<analytics::sdk::InputState> inputState = nullptr)
      : sessionInfo_(std::move(sessionInfo)),
        xelorServerUrl_(std::move(xelorServerUrl)),
        validationOptions_(validationOptions ? validationOptions : &analytics::sdk::ValidationOptions::Silent),
        settings_(settings ? std::move(settings) : analytics::sdk::Settings::Default()),
        stage_(stage),
        inputState_(inputState ? std::move(inputState) : analytics::sdk::InputState::Undefined()) {}

  const std::shared_ptr<analytics::sdk::SessionInfo>& sessionInfo() const { return sessionInfo_; }
  // The analytics service's base URL, ending with "/"; none when not given.
  const std::optional<std::string>& xelorServerUrl() const { return xelorServerUrl_; }
  const analytics::sdk::ValidationOptions* validationOptions() const { return validationOptions_; }
  const std::shared_ptr<analytics::sdk::Settings>& settings() const { return settings_; }
  std::shared_ptr<platform::NativeStage> stage() const { return stage_.lock(); }
  const std::shared_ptr<analytics::sdk::InputState>& inputState() const { return inputState_; }

 private:
  std::shared_ptr<analytics::sdk::SessionInfo> sessionInfo_;
  std::optional<std::string> xelorServerUrl_;
  const analytics::sdk::ValidationOptions* validationOptions_;
  std::shared_ptr<analytics::sdk::Settings> settings_;
  // Weak: the stage owns, through the root object, the parameters that hold this record.
  std::weak_ptr<platform::NativeStage> stage_;
  std::shared_ptr<analytics::sdk::InputState> inputState_;
};

}  // namespace zandle::xelor
