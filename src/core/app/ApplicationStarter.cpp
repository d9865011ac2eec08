#include "core/app/ApplicationStarter.h"

#include "core/app/ApplicationEvent.h"
#include "core/app/preloader/SoundManagerInitializationAction.h"
#include "core/eventbus/ITovEventBus.h"

namespace zandle::core::app {

ApplicationStarter::ApplicationStarter() {
  onAdded_ = platform::makeListener([this](platform::Event&) { handleAddedToStage(); });
  onResizeTick_ = platform::makeListener([this](platform::Event&) { handleResizeTick(); });
  onActivate_ = platform::makeListener([this](platform::Event&) { handleActivation(true); });
  onDeactivate_ = platform::makeListener([this](platform::Event&) { handleActivation(false); });
  addEventListener(platform::Event::ADDED_TO_STAGE, onAdded_);
  actions_.push_back(std::make_shared<preloader::SoundManagerInitializationAction>());
}

ApplicationStarter::~ApplicationStarter() { shutdown(); }

bool ApplicationStarter::stageUsable() const {
  auto stage = stageRef_.lock();
  return stage && stage->stageWidth() != 0 && stage->stageHeight() != 0;
}

void ApplicationStarter::handleAddedToStage() {
  removeEventListener(platform::Event::ADDED_TO_STAGE, onAdded_);
  if (!stage()) return;
  auto nativeStage = std::static_pointer_cast<platform::NativeStage>(stage()->shared_from_this());
  stageRef_ = nativeStage;
  nativeStage->addEventListener(platform::Event::ACTIVATE, onActivate_);
  nativeStage->addEventListener(platform::Event::DEACTIVATE, onDeactivate_);
  if (!stageUsable()) {
    resizeTimer_ = platform::Timer::create(1);
    resizeTimer_->addEventListener(platform::Timer::TIMER, onResizeTick_);
    resizeTimer_->start();
    return;
  }
  initialize();
}

void ApplicationStarter::handleResizeTick() {
  if (!stageUsable()) return;
  resizeTimer_->stop();
  resizeTimer_->removeEventListener(platform::Timer::TIMER, onResizeTick_);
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
  if (!eventBus_ && Application::context()) eventBus_ = Application::context()->getRealization<eventbus::ITovEventBus>();
  if (eventBus_)
    eventBus_->dispatchEvent(
        std::make_shared<ApplicationEvent>(active ? ApplicationEvent::ACTIVATE_APP : ApplicationEvent::DEACTIVATE_APP));
}

void ApplicationStarter::shutdown() {
  if (resizeTimer_) resizeTimer_->stop();
  resizeTimer_.reset();
  if (auto stage = stageRef_.lock()) {
    stage->removeEventListener(platform::Event::ACTIVATE, onActivate_);
    stage->removeEventListener(platform::Event::DEACTIVATE, onDeactivate_);
  }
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
