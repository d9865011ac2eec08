#pragma once

namespace zandle::core::modules {

class ModuleState {
 public:
  static constexpr int STATE_CREATED = 0;
  static constexpr int STATE_REGISTRED = 1;
  static constexpr int STATE_INITIALIZING = 2;
  static constexpr int STATE_INITIALIZED = 3;
  static constexpr int STATE_INITIALIZED_WITH_ERRORS = 4;
  static constexpr int STATE_UNREGISTRED = 5;

  int state() const { return state_; }
  // Takes only the six states above; any other value is ignored.
  void setState(int value) {
    if (value >= STATE_CREATED && value <= STATE_UNREGISTRED) state_ = value;
  }

 private:
  int state_ = STATE_CREATED;
};

}  // namespace zandle::core::modules
