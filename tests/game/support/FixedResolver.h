/*
 * Reports a fixed screen layout derived from one texture set number, with no stage, no margins and
 * a scale of 1, so that layout results don't depend on a real screen.
 */
#pragma once

#include <memory>

#include "core/app/IScreenResolutionResolver.h"

namespace zandle::game::testing {

// A resolver that only knows its texture set.
class FixedResolver : public core::app::IScreenResolutionResolver {
 public:
  explicit FixedResolver(int textureSet) : set_(textureSet) {}
  void setStage(std::shared_ptr<platform::NativeStage>) override {}
  std::shared_ptr<platform::NativeStage> getStage() const override { return nullptr; }
  int getAssetsSubFolderIndexForTextures() const override { return set_; }
  double getTextureScaleX() const override { return 1; }
  double getTextureScaleY() const override { return 1; }
  double getTextureReverseScaleX() const override { return 1; }
  double getTextureReverseScaleY() const override { return 1; }
  double getHorizontalMarginSize() const override { return 0; }
  double getVerticalMarginSize() const override { return 0; }
  // The base view grows with the set: 682 by 1024 for set 1, 1364 by 2048 for set 2.
  int getBaseGameViewWidth() const override { return 682 * set_; }
  int getBaseGameViewHeight() const override { return 1024 * set_; }

 private:
  int set_;
};

}  // namespace zandle::game::testing
