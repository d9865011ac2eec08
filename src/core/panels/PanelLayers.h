#pragma once

namespace zandle::core::panels {

// The manager's layers, placed on the display root in this order (a later one draws above).
struct PanelLayers {
  static constexpr int BACKGROUND = 1;
  static constexpr int PANEL = 2;
  static constexpr int DIALOG = 3;
  static constexpr int POPUP = 4;
  static constexpr int POPUP_MESSAGE = 5;
  static constexpr int TOP = 6;
  // `open` with this layer puts the panel on its own layer.
  static constexpr int OWN = -1;
};

}  // namespace zandle::core::panels
