/*
 * Contract for a source of tile symbols, one per column and row.
 */
#pragma once

#include <string>

namespace zandle::game {

class IBoardGenerator {
 public:
  virtual ~IBoardGenerator() = default;

  virtual void init(int width, int height) = 0;
  virtual std::string generateTileSymbol(int column, int row) = 0;
  virtual void reset() = 0;
};

}  // namespace zandle::game
