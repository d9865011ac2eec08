#pragma once

#include <optional>
#include <string>

namespace zandle::game {

// One level's goal: the lines to clear, as rows and as columns.
class IGoal {
 public:
  virtual ~IGoal() = default;

  virtual int orderNumber() const = 0;
  // The localised text; none when the localisation lacks the key.
  virtual const std::optional<std::string>& description() const = 0;
  virtual int rowsCountToAchieve() const = 0;
  virtual int columnsCountToAchieve() const = 0;
  virtual bool areColumnsAndRowsEqual() const = 0;
};

}  // namespace zandle::game
