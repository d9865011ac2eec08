#pragma once

namespace zandle::game {

// A part that writes its share of the unfinished game to the store and reads it back.
class IRestorableObject {
 public:
  virtual ~IRestorableObject() = default;

  virtual void loadUnfinishedSessionData() = 0;
  virtual void saveUnfinishedSessionData() = 0;
};

}  // namespace zandle::game
