#pragma once

#include <memory>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/EventDispatcher.h"

namespace zandle::platform {

class NativeStage;

// What the overlay draws with; the display layer gives the renderer behind it.
class INativeCanvas {
 public:
  virtual ~INativeCanvas() = default;
  virtual void fillRect(double x, double y, double width, double height, unsigned rgb, double alpha) = 0;
  // Draws the bitmap stretched over the rectangle. The canvas may keep a GPU copy while the bitmap lives;
  // a canvas that cannot show pictures leaves them out.
  virtual void drawBitmap(const std::shared_ptr<const Bitmap>& /*bitmap*/, double /*x*/, double /*y*/,
                          double /*width*/, double /*height*/, double /*alpha*/) {}
  // The GPU copies are gone (a lost context): make them again when next drawn.
  virtual void releaseTextures() {}
};

// An object of the runtime's own display list, drawn above the display framework.
class NativeDisplayObject : public EventDispatcher {
 public:
  double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;

  virtual void draw(INativeCanvas& canvas) = 0;
  NativeStage* stage() const { return stage_; }

 private:
  friend class NativeStage;
  NativeStage* stage_ = nullptr;
};

// The runtime's stage: its size, the frame event, activate and deactivate, and the native overlay.
class NativeStage : public EventDispatcher {
 public:
  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  int fullScreenWidth() const { return fullScreenWidth_; }
  int fullScreenHeight() const { return fullScreenHeight_; }
  void setSize(int width, int height);
  void setFullScreenSize(int width, int height);

  // Sends "activate" or "deactivate" only when the state changes.
  void setActive(bool active);
  bool active() const { return active_; }

  void addChild(const std::shared_ptr<NativeDisplayObject>& child);
  void addChildAt(const std::shared_ptr<NativeDisplayObject>& child, std::size_t index);
  void removeChild(const std::shared_ptr<NativeDisplayObject>& child);
  bool contains(const std::shared_ptr<NativeDisplayObject>& child) const;
  std::size_t numChildren() const { return children_.size(); }

  // Sends the frame event to the stage and then to each overlay object.
  void sendEnterFrame();
  void drawOverlay(INativeCanvas& canvas);

 private:
  int width_ = 0, height_ = 0, fullScreenWidth_ = 0, fullScreenHeight_ = 0;
  bool active_ = true;
  std::vector<std::shared_ptr<NativeDisplayObject>> children_;
};

}  // namespace zandle::platform
