#pragma once

#include "core/panels/Panel.h"

namespace zandle::core::panels {

// A panel on the popup layer with a background container kept for drawing behind its content.
class PopupPanel : public Panel {
 public:
  explicit PopupPanel(core::IApplicationContext* context);

  int layer() const override { return PanelLayers::POPUP; }

 protected:
  // Puts the background beneath every other child; it draws nothing of its own.
  void drawBackground(int width, int height, double alpha = 0.2);

  std::shared_ptr<display::Sprite> _background;
};

}  // namespace zandle::core::panels
