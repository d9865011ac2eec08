#pragma once

#include <memory>

#include "core/eventbus/ITovEventBus.h"
#include "ui/panel/PopupLayoutPanel.h"

namespace zandle::ui::panel {

// The title popup over the first board: Play (to the resume prompt when a whole game is stored, else to
// the goals screen), Help, and the sound toggle, whose stored setting it applies when built.
class IntroPanel : public PopupLayoutPanel {
 public:
  explicit IntroPanel(core::IApplicationContext* context) : PopupLayoutPanel(context) {}

  const std::shared_ptr<display::Button>& playButton() const { return playButton_; }
  const std::shared_ptr<display::Button>& helpButton() const { return helpButton_; }

  void dispose() override;

 protected:
  void open() override;
  void assetsLoaded() override;

 private:
  void onPlay();

  std::shared_ptr<display::Button> playButton_, helpButton_;
};

}  // namespace zandle::ui::panel
