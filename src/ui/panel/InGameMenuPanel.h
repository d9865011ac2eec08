#pragma once

#include <memory>

#include "ui/panel/PopupLayoutPanel.h"

namespace zandle::ui::panel {

// The pause menu: Continue back to play, and the restart, achievements, statistics, help and sound
// icons. It applies the stored sound setting at every opening.
class InGameMenuPanel : public PopupLayoutPanel {
 public:
  explicit InGameMenuPanel(core::IApplicationContext* context) : PopupLayoutPanel(context) {}

  const std::shared_ptr<display::Button>& continueButton() const { return continueButton_; }
  const std::shared_ptr<display::Button>& exitButton() const { return exitButton_; }
  const std::shared_ptr<display::Button>& achievementsButton() const { return achievementsButton_; }
  const std::shared_ptr<display::Button>& statButton() const { return statButton_; }
  const std::shared_ptr<display::Button>& helpButton() const { return helpButton_; }

  void dispose() override;

 protected:
  void open() override;
  void assetsLoaded() override;

 private:
  std::shared_ptr<display::Button> iconButton(const std::string& texture, const char* event);

  std::shared_ptr<display::Button> continueButton_, exitButton_, achievementsButton_, statButton_, helpButton_;
};

}  // namespace zandle::ui::panel
