#pragma once

#include <memory>

#include "core/IService.h"
#include "platform/NativeStage.h"

namespace zandle::core::app {

// The texture set (1 or 2), the scale from the design size to the stage, its reverse, the margins and
// the base view size.
class IScreenResolutionResolver : public virtual IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.app.IScreenResolutionResolver";

  virtual void setStage(std::shared_ptr<platform::NativeStage> stage) = 0;
  virtual std::shared_ptr<platform::NativeStage> getStage() const = 0;
  virtual int getAssetsSubFolderIndexForTextures() const = 0;
  virtual double getTextureScaleX() const = 0;
  virtual double getTextureScaleY() const = 0;
  virtual double getTextureReverseScaleX() const = 0;
  virtual double getTextureReverseScaleY() const = 0;
  virtual double getHorizontalMarginSize() const = 0;
  virtual double getVerticalMarginSize() const = 0;
  virtual int getBaseGameViewWidth() const = 0;
  virtual int getBaseGameViewHeight() const = 0;
};

}  // namespace zandle::core::app
