#pragma once

#include <memory>

#include "game/IRandomSource.h"
#include "game/gameplay/board/IBoardGenerator.h"
#include "game/gameplay/board/SymbolsGenerator.h"

namespace zandle::game {

// Deals the letters of a new board: each tile a weighted random letter, whatever its place.
class BoardGenerator : public IBoardGenerator {
 public:
  BoardGenerator(const std::string& locale, std::shared_ptr<IRandomSource> random);

  void init(int /*width*/, int /*height*/) override {}
  std::string generateTileSymbol(int column, int row) override;
  void reset() override {}

 private:
  SymbolsGenerator symbols_;
  std::shared_ptr<IRandomSource> random_;
};

}  // namespace zandle::game
