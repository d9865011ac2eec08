#pragma once

#include <memory>

#include "ui/panel/PopupLayoutPanel.h"

namespace zandle::ui::panel {

// Asks whether to resume the stored game: Yes has it read back, then goes on to its goals screen; No
// goes on to a new game and leaves the stored game as it is. It answers once.
class LoadUnfinishedSessionPanel : public PopupLayoutPanel {
 public:
  explicit LoadUnfinishedSessionPanel(core::IApplicationContext* context) : PopupLayoutPanel(context) {}

  const std::shared_ptr<display::Button>& yesButton() const { return yesButton_; }
  const std::shared_ptr<display::Button>& noButton() const { return noButton_; }

  void dispose() override;

 protected:
  void open() override;
  void assetsLoaded() override;

 private:
  void onYes();
  void onNo();

  std::shared_ptr<display::Button> yesButton_, noButton_;
};

}  // namespace zandle::ui::panel
