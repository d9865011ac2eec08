#pragma once

#include <memory>

#include "core/panels/BasePanelTransition.h"

namespace zandle::ui::panel {

// Fades the panel in (alpha 0 to 1) or out (1 to 0) over FADE_TIME on the scene's tweener, then
// reports "event.panel.showTransitionFinished" or "event.panel.hideTransitionFinished". A new fade of
// the same panel replaces a running one, whose end is then never reported.
class AlphaAppearancePanelTransition : public core::panels::BasePanelTransition {
 public:
  static constexpr double FADE_TIME = 0.4;

  AlphaAppearancePanelTransition(bool isShowTransition, const std::shared_ptr<core::panels::Panel>& panel);

  void start() override;
  bool isShowTransition() const { return isShowTransition_; }

 private:
  bool isShowTransition_;
};

}  // namespace zandle::ui::panel
