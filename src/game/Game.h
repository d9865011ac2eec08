#pragma once

#include <memory>

#include "core/game/BaseGame.h"
#include "display/Sprite.h"
#include "game/gameplay/board/Board.h"

namespace zandle::game {

// The word game. Until the gameplay controller lands it shows one playable board: level 1, dealt at
// the start, driven by the loop's steps.
class Game : public core::game::BaseGame {
 public:
  // Where the in-game screen's board root lies, in base units.
  static constexpr double BOARD_ROOT_X = 17;
  static constexpr double BOARD_ROOT_Y = 190;
  static constexpr const char* LOCALE = "en-US";

  explicit Game(const util::Dictionary& parameters) : BaseGame(parameters) {}

  // Builds the board from the context's services; without them the game only counts its steps.
  void initialize() override;
  void start() override;
  void updateLogic(double dT) override;
  void render(double phase) override;
  void destroy() override;
  long logicSteps() const { return logicSteps_; }

  const std::shared_ptr<Board>& board() const { return board_; }
  const std::shared_ptr<display::Sprite>& boardRoot() const { return boardRoot_; }

 private:
  void buildBoard();

  long logicSteps_ = 0;
  bool dealt_ = false;
  std::shared_ptr<Board> board_;
  std::shared_ptr<display::Sprite> boardRoot_;
};

}  // namespace zandle::game
