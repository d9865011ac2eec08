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
    : _context(context), _actions(std::move(actions)) {}

void ApplicationPreloadManager::handleActionDone(platform::Event& event) {
  if (event.type() == ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED) Logger::log("Preloader action failed");
  actionCompleted_.reset();
  actionFailed_.reset();
  runAction(current_ + 1);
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
  const auto self = platform::weakSelf(*this);
  actionCompleted_ =
      platform::ScopedListener(action, ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED,
                               platform::makeOwnedListener(self, &ApplicationPreloadManager::handleActionDone));
  actionFailed_ =
      platform::ScopedListener(action, ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED,
                               platform::makeOwnedListener(self, &ApplicationPreloadManager::handleActionDone));
  action->execute(_context);
}

void ApplicationPreloadManager::completePreloaderActions() { dispatchEventType(platform::Event::COMPLETE); }

void ApplicationPreloadManager::destroy() {
  actionCompleted_.reset();
  actionFailed_.reset();
  _context = nullptr;
}

}  // namespace zandle::core::app::preloader
