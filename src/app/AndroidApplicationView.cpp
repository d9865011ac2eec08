#include "app/AndroidApplicationView.h"

#include "platform/Runtime.h"

namespace zandle::app {

void AndroidApplicationView::initialize(std::shared_ptr<platform::NativeStage> stage) {
  stage_ = std::move(stage);
  stageWidth_ = stage_->fullScreenWidth();
  stageHeight_ = stage_->fullScreenHeight();
}

void AndroidApplicationView::initializeScene() {
  std::weak_ptr<const void> guard = weak_from_this();
  platform::Runtime::current().deferred().post(guard, [this] {
    sceneCreated_ = true;
    dispatchEventType(platform::Event::COMPLETE);
  });
}

}  // namespace zandle::app
