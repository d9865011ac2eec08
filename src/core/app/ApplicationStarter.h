#pragma once

#include <memory>

#include "core/app/Application.h"
#include "core/app/IApplicationConfigurator.h"
#include "core/app/IApplicationView.h"
#include "core/app/preloader/IApplicationPreloaderAction.h"
#include "platform/NativeStage.h"
#include "platform/ScopedListener.h"
#include "platform/Timer.h"

namespace zandle::core::eventbus {
class ITovEventBus;
}

namespace zandle::core::app {

// The root object the runtime puts on its stage. It waits for a usable stage, starts the application,
// and turns the stage's activate and deactivate into game resume and pause plus an application event.
class ApplicationStarter : public platform::NativeDisplayObject {
 public:
  ApplicationStarter();
  ~ApplicationStarter() override;

  void draw(platform::INativeCanvas&) override {}
  int getViewWidth() const { return 300; }
  int getViewHeight() const { return 300; }
  const std::shared_ptr<Application>& application() const { return application_; }

  // The desktop's quit path: the game and its services go down in a safe order.
  void shutdown();

 protected:
  virtual void initialize();
  const preloader::PreloaderActions& getPreloaderActions() const { return actions_; }
  virtual std::shared_ptr<IApplicationConfigurator> createApplicationConfigurator() { return nullptr; }
  virtual std::shared_ptr<IApplicationView> createApplicationView(int, int) { return nullptr; }

  preloader::PreloaderActions actions_;

 private:
  void handleAddedToStage();
  void handleResizeTick();
  void handleActivation(bool active);
  bool stageUsable() const;
  std::weak_ptr<ApplicationStarter> weakSelf();

  // Weak: the stage holds this object among its children.
  std::weak_ptr<platform::NativeStage> stageRef_;
  std::shared_ptr<platform::Timer> resizeTimer_;
  std::shared_ptr<Application> application_;
  std::shared_ptr<eventbus::ITovEventBus> eventBus_;
  // Only the first arrival on a stage starts the application.
  bool addedToStage_ = false;
  platform::ScopedListener resizeTick_, activate_, deactivate_;
};

}  // namespace zandle::core::app
