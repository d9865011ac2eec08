#pragma once

#include <memory>

#include "game/gameplay/event/IGameResult.h"
#include "ui/panel/BasePanel.h"

namespace zandle::ui::panel {

// The level-end screen: for now the base screen with its page view, then "event.gui.levelEndPanel.show" at opening,
// keeping what the flow sets.
class LevelEndPanel : public BasePanel {
 public:
  explicit LevelEndPanel(core::IApplicationContext* context) : BasePanel(context) {}
  const std::shared_ptr<game::IGameResult>& gameResult() const { return gameResult_; }
  void setGameResult(std::shared_ptr<game::IGameResult> value) { gameResult_ = std::move(value); }

 protected:
  void open() override;

 private:
  std::shared_ptr<game::IGameResult> gameResult_;
};

}  // namespace zandle::ui::panel
