#pragma once

#include <memory>

#include "core/app/IApplicationView.h"

namespace zandle::app {

// The phone build's view. The display root comes with the display layer; until then the view reports
// its scene as created on the next turn, with no root.
class AndroidApplicationView : public core::app::IApplicationView {
 public:
  AndroidApplicationView(int minWidth, int minHeight) : _minWidth(minWidth), _minHeight(minHeight) {}

  std::shared_ptr<platform::NativeStage> nativeStage() const override { return stage_; }
  void initialize(std::shared_ptr<platform::NativeStage> stage) override;
  void dispose() override {}
  void initializeScene() override;
  std::shared_ptr<display::Sprite> sceneView() const override { return nullptr; }
  bool sceneCreated() const override { return sceneCreated_; }
  int stageHeight() const override { return stageHeight_; }
  int stageWidth() const override { return stageWidth_; }
  void setScreenResolutionResolver(std::shared_ptr<core::app::IScreenResolutionResolver> resolver) override {
    _screenResolutionResolver = std::move(resolver);
  }
  void fillBackgroundWith(std::shared_ptr<display::Texture>, std::shared_ptr<display::Texture>) override {}

 protected:
  int _minWidth, _minHeight;
  std::shared_ptr<core::app::IScreenResolutionResolver> _screenResolutionResolver;

 private:
  std::shared_ptr<platform::NativeStage> stage_;
  int stageWidth_ = 0, stageHeight_ = 0;
  bool sceneCreated_ = false;
};

}  // namespace zandle::app
