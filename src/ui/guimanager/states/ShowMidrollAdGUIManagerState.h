/*
 * Adds only an enter step to the base state; the manager comes in as a weak pointer, so passing it
 * here does not prolong its life.
 */
#pragma once

#include <memory>

#include "ui/guimanager/BaseGUIManagerState.h"

namespace zandle::ui {

// The advert cover; no move leads here.
class ShowMidrollAdGUIManagerState : public BaseGUIManagerState {
 public:
  static constexpr const char* NAME = "guiManager.fsm.state.showMidrollAd";

  ShowMidrollAdGUIManagerState(core::IApplicationContext* context, std::weak_ptr<GUIManager> manager)
      : BaseGUIManagerState(NAME, context, std::move(manager)) {}
  void enter() override;
};

}  // namespace zandle::ui
