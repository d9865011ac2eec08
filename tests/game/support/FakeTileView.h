/*
 * Stands in for a tile's view, so code that drives tiles can be tested without textures or
 * drawing. Setters store their value and the matching getters return it, with no side effects
 * between properties. Calls that have no getter in the interface leave their mark in public
 * fields, which tests read directly.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/Sprite.h"
#include "game/gameplay/tile/ITileView.h"

namespace zandle::game::testing {

// A tile view that only keeps what it is told.
class FakeTileView : public ITileView {
 public:
  // Each phase is appended, so tests can check both how often the tile was rendered and with which
  // values.
  void renderObject(double phase) override { renderedPhases.push_back(phase); }
  void setConnectionDirection(int code) override { connectionDirection = code; }
  void setController(std::weak_ptr<ITileViewController> value) override { controller = std::move(value); }

  const std::string& symbol() const override { return symbol_; }
  void setSymbol(const std::string& value) override { symbol_ = value; }
  int type() const override { return type_; }
  void setType(int value) override { type_ = value; }
  bool selected() const override { return selected_; }
  void setSelected(bool value) override { selected_ = value; }
  bool isLastSelected() const override { return isLastSelected_; }
  void setIsLastSelected(bool value) override { isLastSelected_ = value; }
  bool isInCorrectWord() const override { return isInCorrectWord_; }
  void setIsInCorrectWord(bool value) override { isInCorrectWord_ = value; }
  bool markedByPowerup() const override { return markedByPowerup_; }
  void setMarkedByPowerup(bool value) override { markedByPowerup_ = value; }
  bool markedForDestroy() const override { return markedForDestroy_; }
  void setMarkedForDestroy(bool value) override { markedForDestroy_ = value; }
  bool isWildcard() const override { return isWildcard_; }
  void setIsWildcard(bool value) override { isWildcard_ = value; }
  double x() const override { return x_; }
  void setX(double value) override { x_ = value; }
  double y() const override { return y_; }
  void setY(double value) override { y_ = value; }
  void setConnectionsRoot(const std::shared_ptr<display::Sprite>& root) override { connectionsRoot = root; }
  // The sprite is made on first request and then reused, so callers always get the same object.
  // Position and the other properties are not passed on to it.
  std::shared_ptr<display::DisplayObject> displayObject() override {
    if (!sprite_) sprite_ = std::make_shared<display::Sprite>();
    return sprite_;
  }
  // Only sets the flag: the sprite, the controller and the stored values stay readable afterwards.
  void destroy() override { destroyed = true; }

  // Held weakly, so the view doesn't keep its controller alive; lock it before use.
  std::weak_ptr<ITileViewController> controller;
  // Stays -1 until setConnectionDirection is called, unless that call itself passes -1.
  int connectionDirection = -1;
  std::vector<double> renderedPhases;
  bool destroyed = false;
  // Shared ownership: the root lives at least as long as this view or until another one is set.
  std::shared_ptr<display::Sprite> connectionsRoot;

 private:
  std::string symbol_;
  int type_ = 0;
  bool selected_ = false;
  bool isLastSelected_ = false;
  bool isInCorrectWord_ = false;
  bool markedByPowerup_ = false;
  bool markedForDestroy_ = false;
  bool isWildcard_ = false;
  double x_ = 0;
  double y_ = 0;
  std::shared_ptr<display::Sprite> sprite_;
};

}  // namespace zandle::game::testing
