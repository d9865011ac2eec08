#pragma once

namespace zandle::core::game {

// What the main loop drives: `updateLogic(dT)` in milliseconds, then `render(phase)`.
class IGameObject {
 public:
  virtual ~IGameObject() = default;
  virtual void updateLogic(double dT) = 0;
  virtual void render(double phase) = 0;
  virtual void destroy() = 0;
};

class IGame : public IGameObject {
 public:
  virtual void initialize() = 0;
  virtual void start() = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual bool isPaused() const = 0;
};

// The render-step hook of the board's and tiles' views.
class IRenderarbleObject {
 public:
  virtual ~IRenderarbleObject() = default;
  virtual void renderObject(double phase) = 0;
};

}  // namespace zandle::core::game
