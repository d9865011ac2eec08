#pragma once

#include <memory>
#include <optional>

#include "game/gameplay/controller/GameStatistic.h"
#include "ui/panel/BasePanel.h"

namespace zandle::ui::panel {

// The statistics screen: for now the base screen with its page view at opening, keeping what the flow sets.
class StatPanel : public BasePanel {
 public:
  explicit StatPanel(core::IApplicationContext* context) : BasePanel(context) {}
  const std::optional<game::GameStatistic>& gameStat() const { return gameStat_; }
  void setGameStat(std::optional<game::GameStatistic> value) { gameStat_ = std::move(value); }

 protected:
  void open() override;

 private:
  std::optional<game::GameStatistic> gameStat_;
};

}  // namespace zandle::ui::panel
