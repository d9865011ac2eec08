#pragma once

#include <memory>

#include "game/gameplay/board/IBoardGenerator.h"
#include "game/gameplay/board/SymbolsGenerator.h"
#include "platform/Random.h"

namespace zandle::game {

// Deals the letters of a new board: each tile a weighted random letter, whatever its place.
class BoardGenerator : public IBoardGenerator {
 public:
  // The random source defaults to the process-wide one; tests give fixed draws.
  explicit BoardGenerator(const std::string& locale,
                          std::shared_ptr<platform::Random> random = platform::Random::standard());

  void init(int /*width*/, int /*height*/) override {}
  std::string generateTileSymbol(int column, int row) override;
  void reset() override {}

 private:
  SymbolsGenerator symbols_;
  std::shared_ptr<platform::Random> random_;
};

}  // namespace zandle::game
