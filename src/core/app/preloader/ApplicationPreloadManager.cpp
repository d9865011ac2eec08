#include "core/app/preloader/ApplicationPreloadManager.h"

#include "core/app/preloader/ApplicationPreloaderActionEvent.h"
#include "core/common/Logger.h"
#include "platform/Runtime.h"

namespace zandle::core::app::preloader {
namespace {

// A dark backdrop while the game loads.
class PlainPreloaderView : public platform::NativeDisplayObject {
 public:
  void draw(platform::INativeCanvas& canvas) override {
    if (!stage()) return;
    canvas.fillRect(0, 0, stage()->stageWidth(), stage()->stageHeight(), 0x1D2B53, alpha);
  }
};

}  // namespace

ApplicationPreloadManager::ApplicationPreloadManager(IApplicationContext* context, PreloaderActions actions)
    : _context(context), _actions(std::move(actions)) {
  onActionDone_ = platform::makeListener([this](platform::Event& event) {
    if (event.type() == ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED)
      Logger::log("Preloader action failed");
    if (auto* target = dynamic_cast<IApplicationPreloaderAction*>(event.target())) {
      target->removeEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED, onActionDone_);
      target->removeEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED, onActionDone_);
    }
    runAction(current_ + 1);
  });
}

void ApplicationPreloadManager::initialize() {
  if (!_preloaderView) _preloaderView = createView();
  std::weak_ptr<const void> guard = weak_from_this();
  platform::Runtime::current().deferred().post(guard, [this] { runAction(0); });
}

std::shared_ptr<platform::NativeDisplayObject> ApplicationPreloadManager::createView() {
  return std::make_shared<PlainPreloaderView>();
}

void ApplicationPreloadManager::runAction(std::size_t index) {
  current_ = index;
  if (index >= _actions.size()) {
    completePreloaderActions();
    return;
  }
  auto action = _actions[index];
  action->addEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED, onActionDone_);
  action->addEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED, onActionDone_);
  action->execute(_context);
}

void ApplicationPreloadManager::completePreloaderActions() { dispatchEventType(platform::Event::COMPLETE); }

void ApplicationPreloadManager::destroy() {
  for (const auto& action : _actions) {
    action->removeEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED, onActionDone_);
    action->removeEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED, onActionDone_);
  }
  _context = nullptr;
}

}  // namespace zandle::core::app::preloader
