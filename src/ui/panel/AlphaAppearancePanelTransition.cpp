#include "ui/panel/AlphaAppearancePanelTransition.h"

#include "core/panels/Panel.h"
#include "core/panels/PanelTransitionEvent.h"
#include "display/Scene.h"

namespace zandle::ui::panel {

using core::panels::PanelTransitionEvent;

AlphaAppearancePanelTransition::AlphaAppearancePanelTransition(bool isShowTransition,
                                                               const std::shared_ptr<core::panels::Panel>& panel)
    : BasePanelTransition(std::make_shared<PanelTransitionEvent>(
                              isShowTransition ? PanelTransitionEvent::PANEL_SHOW_TRANSITION_FINISHED
                                               : PanelTransitionEvent::PANEL_HIDE_TRANSITION_FINISHED),
                          panel),
      isShowTransition_(isShowTransition) {}

void AlphaAppearancePanelTransition::start() {
  const auto panel = _panel.lock();
  if (!panel || panel->isDisposed()) return;
  auto* scene = display::Scene::currentOrNull();
  if (!scene) {
    // Nothing animates without a scene; finish at once so the panel's life cycle goes on.
    panel->setAlpha(isShowTransition_ ? 1 : 0);
    onComplete();
    return;
  }
  panel->setAlpha(isShowTransition_ ? 0 : 1);
  // The tween holds the panel weakly and dies with it; the transition is held weakly by its end.
  std::weak_ptr<AlphaAppearancePanelTransition> weak =
      std::static_pointer_cast<AlphaAppearancePanelTransition>(shared_from_this());
  scene->tweener().to(panel, FADE_TIME, {{"alpha", isShowTransition_ ? 1.0 : 0.0}}, {.onComplete = [weak] {
                        if (const auto self = weak.lock()) self->onComplete();
                      }});
}

}  // namespace zandle::ui::panel
