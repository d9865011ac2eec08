/*
 * Builds the state graph of a panel: the states are created and registered first, then joined by
 * transitions that share those same objects.
 */
#include "core/panels/BasePanelFSMConfiguration.h"

#include <memory>

#include "core/fsm/Transition.h"
#include "core/panels/PanelState.h"

namespace zandle::core::panels {

void BasePanelFSMConfiguration::initialize() {
  auto shown = std::make_shared<PanelState>(PanelState::STATE_SHOWN);
  auto hided = std::make_shared<PanelState>(PanelState::STATE_HIDED);
  auto toHide = std::make_shared<PanelState>(PanelState::STATE_TRANSITION_TO_HIDE);
  auto toShow = std::make_shared<PanelState>(PanelState::STATE_TRANSITION_TO_SHOW);
  auto loading = std::make_shared<PanelState>(PanelState::STATE_LOADING_ASSETS);
  addState(shown);
  addState(hided);
  addState(toHide);
  addState(toShow);
  addState(loading);
  // Each state has a single way out: hided, loading, toShow, shown, toHide and back to hided. So
  // no transition leads from loading straight back to hided, or from toShow to toHide.
  addTransition(std::make_shared<fsm::Transition>(hided, loading));
  addTransition(std::make_shared<fsm::Transition>(loading, toShow));
  addTransition(std::make_shared<fsm::Transition>(toShow, shown));
  addTransition(std::make_shared<fsm::Transition>(shown, toHide));
  addTransition(std::make_shared<fsm::Transition>(toHide, hided));
  setInitialState(hided);
}

}  // namespace zandle::core::panels
