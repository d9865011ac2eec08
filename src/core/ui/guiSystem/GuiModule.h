/*
 * Declares the module that owns the layout builder, with the info object naming its version and
 * dependency. The constructor announces the interface before any builder exists; getRealization
 * gives null for it until initialize has run, and again after destroy.
 */
#pragma once

#include <memory>

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"
#include "core/ui/guiSystem/GuiBuilder.h"
#include "core/ui/guiSystem/IGuiBuilder.h"

namespace zandle::core::ui::guiSystem {

class GuiModuleInfo : public core::modules::BaseModuleInfo {
 public:
  explicit GuiModuleInfo(const std::string& name) : BaseModuleInfo(name) {
    _version = VERSION;
    // Controls ask the context for the event bus in their constructor, so it has to be available
    // before layouts are built.
    addDependency("EventBusModule");
  }

 protected:
  static constexpr const char* VERSION = "1.0.1 Dev";
};

// Offers the layout builder; it completes at once.
class GuiModule : public core::modules::BaseModule {
 public:
  static constexpr const char* MODULE_NAME = "GUI MODULE";
  static constexpr const char* INTERFACE_GUI_BUILDER = IGuiBuilder::QUALIFIED_NAME;

  GuiModule() {
    _info = std::make_unique<GuiModuleInfo>(MODULE_NAME);
    _interfaces.push_back(INTERFACE_GUI_BUILDER);
  }
  void initialize(core::IApplicationContext* context, core::ParametersPtr parameters) override;
  std::shared_ptr<core::IService> getRealization(const std::string& interfaceName) override;
  // Releases only the module's share; a caller still holding the builder keeps it alive.
  void destroy() override { builder_.reset(); }
  std::string toString() const override { return "[object GuiModule]"; }

 private:
  std::shared_ptr<GuiBuilder> builder_;
};

}  // namespace zandle::core::ui::guiSystem
