#pragma once

#include <string>

namespace zandle::game {

// One achievement as the screens read it.
class IAchievement {
 public:
  virtual ~IAchievement() = default;

  virtual int id() const = 0;
  virtual const std::string& title() const = 0;
  virtual const std::string& description() const = 0;
  virtual bool isCompleted() const = 0;
};

}  // namespace zandle::game
