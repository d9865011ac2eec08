/*
 * Draws one random fraction for each symbol asked for and has the locale's symbol table turn it
 * into a letter.
 */
#include "game/gameplay/board/BoardGenerator.h"

namespace zandle::game {

BoardGenerator::BoardGenerator(const std::string& locale, std::shared_ptr<platform::Random> random)
    : symbols_(locale), random_(std::move(random)) {}

std::string BoardGenerator::generateTileSymbol(int /*column*/, int /*row*/) {
  return symbols_.getRandomLetter(random_->nextFraction());
}

}  // namespace zandle::game
