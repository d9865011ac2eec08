#pragma once

#include "core/eventbus/Subscriptions.h"
#include "core/panels/PopupPanel.h"

namespace zandle::core::panels {

// A popup on the dialog layer that receives released keys and that Escape closes (newest first).
class Dialog : public PopupPanel {
 public:
  using PopupPanel::PopupPanel;

  int layer() const override { return PanelLayers::DIALOG; }
  bool allowExitEsc() const { return allowExitEsc_; }
  void setAllowExitEsc(bool value) { allowExitEsc_ = value; }

  void close() override;

 protected:
  // Every key released while the dialog is open, before Escape is looked at.
  virtual void keyDown(int /*keyCode*/) {}
  virtual void infoDialogClickHandler(platform::Event& /*event*/) {}
  void open() override;

 private:
  friend class PanelManager;

  bool allowExitEsc_ = true;
  eventbus::Subscriptions backgroundListening_;
};

}  // namespace zandle::core::panels
