#pragma once

#include <memory>

#include "core/app/IScreenResolutionResolver.h"
#include "platform/EventDispatcher.h"
#include "platform/NativeStage.h"

namespace zandle::display {
class Sprite;
class Texture;
}  // namespace zandle::display

namespace zandle::core::app {

// The application's view: prepares the stage, creates the display framework and fits its root to the
// screen. Sends "complete" once the root exists.
class IApplicationView : public platform::EventDispatcher {
 public:
  virtual std::shared_ptr<platform::NativeStage> nativeStage() const = 0;
  virtual void initialize(std::shared_ptr<platform::NativeStage> stage) = 0;
  virtual void dispose() = 0;
  virtual void initializeScene() = 0;
  virtual std::shared_ptr<display::Sprite> sceneView() const = 0;
  virtual bool sceneCreated() const = 0;
  virtual int stageHeight() const = 0;
  virtual int stageWidth() const = 0;
  virtual void setScreenResolutionResolver(std::shared_ptr<IScreenResolutionResolver> resolver) = 0;
  virtual void fillBackgroundWith(std::shared_ptr<display::Texture> tile, std::shared_ptr<display::Texture> effect) = 0;
};

}  // namespace zandle::core::app
