#include "core/app/ApplicationStarter.h"

#include "core/app/ApplicationEvent.h"
#include "core/app/preloader/SoundManagerInitializationAction.h"
#include "core/eventbus/ITovEventBus.h"

namespace zandle::core::app {

ApplicationStarter::ApplicationStarter() {
  // A listener on this object itself goes with it, so it cannot outlive it; no owning pointer exists
  // yet to hold weakly, so the call takes one when it runs.
  addEventListener(platform::Event::ADDED_TO_STAGE, platform::makeListener([this](platform::Event&) {
                     if (auto self = weakSelf().lock()) self->handleAddedToStage();
                   }));
  actions_.push_back(std::make_shared<preloader::SoundManagerInitializationAction>());
}

ApplicationStarter::~ApplicationStarter() { shutdown(); }

bool ApplicationStarter::stageUsable() const {
  auto stage = stageRef_.lock();
  return stage && stage->stageWidth() != 0 && stage->stageHeight() != 0;
}

std::weak_ptr<ApplicationStarter> ApplicationStarter::weakSelf() {
  return std::static_pointer_cast<ApplicationStarter>(weak_from_this().lock());
}

void ApplicationStarter::handleAddedToStage() {
  if (addedToStage_) return;
  addedToStage_ = true;
  if (!stage()) return;
  auto nativeStage = std::static_pointer_cast<platform::NativeStage>(stage()->shared_from_this());
  stageRef_ = nativeStage;
  const auto self = weakSelf();
  activate_ = platform::ScopedListener(
      nativeStage, platform::Event::ACTIVATE,
      platform::makeOwnedListener(self, [](ApplicationStarter& starter) { starter.handleActivation(true); }));
  deactivate_ = platform::ScopedListener(
      nativeStage, platform::Event::DEACTIVATE,
      platform::makeOwnedListener(self, [](ApplicationStarter& starter) { starter.handleActivation(false); }));
  if (!stageUsable()) {
    resizeTimer_ = platform::Timer::create(1);
    resizeTick_ = platform::ScopedListener(resizeTimer_, platform::Timer::TIMER,
                                           platform::makeOwnedListener(self, &ApplicationStarter::handleResizeTick));
    resizeTimer_->start();
    return;
  }
  initialize();
}

void ApplicationStarter::handleResizeTick() {
  if (!stageUsable()) return;
  resizeTimer_->stop();
  resizeTick_.reset();
  resizeTimer_.reset();
  initialize();
}

void ApplicationStarter::initialize() {
  application_ = std::make_shared<Application>();
  auto view = createApplicationView(getViewWidth(), getViewHeight());
  if (view) view->initialize(stageRef_.lock());
  auto configurator = createApplicationConfigurator();
  application_->initialize(view, configurator);
}

void ApplicationStarter::handleActivation(bool active) {
  if (!application_ || !application_->game()) return;
  if (active)
    application_->game()->resume();
  else
    application_->game()->pause();
  // The bus is looked up once, on the first such change that finds a game; without one only the game hears.
  if (!eventBus_ && Application::context())
    eventBus_ = Application::context()->getRealization<eventbus::ITovEventBus>();
  if (eventBus_)
    eventBus_->dispatchEvent(
        std::make_shared<ApplicationEvent>(active ? ApplicationEvent::ACTIVATE_APP : ApplicationEvent::DEACTIVATE_APP));
}

void ApplicationStarter::shutdown() {
  if (resizeTimer_) resizeTimer_->stop();
  resizeTick_.reset();
  resizeTimer_.reset();
  activate_.reset();
  deactivate_.reset();
  eventBus_.reset();
  if (application_) {
    application_->destroy();
    application_.reset();
  }
  // Leave the stage, whose children own this object: what it made may still refer to the stage.
  auto self = std::static_pointer_cast<platform::NativeDisplayObject>(weak_from_this().lock());
  if (auto stage = stageRef_.lock(); stage && self) stage->removeChild(self);
}

}  // namespace zandle::core::app
