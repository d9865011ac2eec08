#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "display/AnimationClock.h"
#include "display/RenderSupport.h"
#include "display/Stage.h"
#include "display/TextureRegistry.h"
#include "display/Touch.h"
#include "display/Tweener.h"
#include "platform/Bitmap.h"
#include "platform/EventDispatcher.h"
#include "platform/Runtime.h"

namespace zandle::display {

// The display framework on one runtime: the stage and its root, the viewport, the animation clock,
// the tweens, the textures of the rendering context, touch and keys. It joins the runtime's turn
// through the frame hooks and input handlers, and leaves them when it goes. One exists at a time.
class Scene : public platform::EventDispatcher {
 public:
  static constexpr const char* ROOT_CREATED = "rootCreated";

  // A scene whose viewport and stage take the runtime stage's full-screen size. The root (a plain
  // sprite) is made on the next turn and announced with "rootCreated"; nothing is drawn or animated
  // on the animation clock until `start`.
  static std::shared_ptr<Scene> create(platform::Runtime& runtime);
  ~Scene() override;

  static Scene* currentOrNull();
  static Scene& current();

  void start() { started_ = true; }
  void stop() { started_ = false; }
  bool isStarted() const { return started_; }

  const std::shared_ptr<Stage>& stage() const { return stage_; }
  // Nothing until "rootCreated".
  const std::shared_ptr<Sprite>& root() const { return root_; }

  // Where the stage is drawn on the output, in output pixels.
  const Rectangle& viewport() const { return viewport_; }
  void setViewport(const Rectangle& viewport) { viewport_ = viewport; }

  AnimationClock& animationClock() { return animationClock_; }
  Tweener& tweener() { return tweener_; }
  TextureRegistry& textures() { return *textures_; }
  // The per-context data store; it survives a lost context.
  std::unordered_map<std::string, std::any>& contextData() { return textures_->contextData(); }
  RenderSupport& renderSupport() { return *support_; }

  // Drops the tweens, delayed calls and clock entries that belong to a disposed object.
  void forgetOwner(DisplayObject* object);

  // The frame hooks: both clocks move by the real time since the last call (the animation clock first).
  void advance(double nowMs);
  void draw();
  // After a device reset: textures are made again at their sizes, then their restore hooks run.
  void restoreContext();
  void restoreTargets();
  // Drops every GPU texture as a lost context would, then restores as after a device reset.
  void simulateContextLoss();

  // Input in output pixels.
  void handleTouch(TouchPhase phase, double x, double y);
  void handleKey(int keyCode, bool down);
  bool hasActiveTouch() const { return activeTouch_.has_value(); }

  // The scene and the native overlay drawn afresh and read back.
  platform::Bitmap capture();
  // The same, written as PNG; gives false (with a diagnostic line) when it cannot.
  bool saveScreenshot(const std::string& path);

 private:
  explicit Scene(platform::Runtime& runtime);
  void createRoot();
  void dispatchTouch();

  platform::Runtime& runtime_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<Sprite> root_;
  Rectangle viewport_;
  AnimationClock animationClock_;
  Tweener tweener_;
  std::unique_ptr<TextureRegistry> textures_;
  std::unique_ptr<RenderSupport> support_;
  std::optional<Touch> activeTouch_;
  int nextTouchId_ = 0;
  std::optional<double> lastAdvance_;
  bool started_ = false;
};

}  // namespace zandle::display
