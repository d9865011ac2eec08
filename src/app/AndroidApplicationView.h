#pragma once

#include <memory>

#include "core/app/IApplicationView.h"
#include "platform/EventDispatcher.h"
#include "platform/ScopedListener.h"

namespace zandle::display {
class Scene;
}

namespace zandle::app {

// The phone build's view: prepares the stage, creates the display framework over the whole screen,
// fits its root to the screen through the resolver and draws the tiled background.
class AndroidApplicationView : public core::app::IApplicationView {
 public:
  AndroidApplicationView(int minWidth, int minHeight);
  ~AndroidApplicationView() override;

  std::shared_ptr<platform::NativeStage> nativeStage() const override { return stage_.lock(); }
  void initialize(std::shared_ptr<platform::NativeStage> stage) override;
  void dispose() override;
  void initializeScene() override;
  std::shared_ptr<display::Sprite> sceneView() const override { return sceneView_; }
  bool sceneCreated() const override { return sceneView_ != nullptr; }
  int stageHeight() const override { return stageHeight_; }
  int stageWidth() const override { return stageWidth_; }
  void setScreenResolutionResolver(std::shared_ptr<core::app::IScreenResolutionResolver> resolver) override;
  void fillBackgroundWith(std::shared_ptr<display::Texture> tile, std::shared_ptr<display::Texture> effect) override;

  const std::shared_ptr<display::Scene>& scene() const { return scene_; }

 protected:
  // Kept from the starter; nothing uses them.
  int _minWidth, _minHeight;
  std::shared_ptr<core::app::IScreenResolutionResolver> _screenResolutionResolver;

 private:
  void handleRootCreated();

  // Weak: the stage owns the root object that owns this view.
  std::weak_ptr<platform::NativeStage> stage_;
  int stageWidth_ = 0, stageHeight_ = 0;
  std::shared_ptr<display::Scene> scene_;
  std::shared_ptr<display::Sprite> sceneView_;
  platform::ScopedListener rootCreated_;
};

}  // namespace zandle::app
