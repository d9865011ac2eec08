#pragma once

#include "core/fsm/IState.h"

namespace zandle::core::fsm {

// A state that does nothing on entry and exit; concrete states derive from it.
class State : public IState {
 public:
  explicit State(std::string name, std::any data = {}) : name_(std::move(name)), data_(std::move(data)) {}

  const std::string& name() const override { return name_; }
  void enter() override {}
  void exit() override {}
  const std::any& data() const override { return data_; }
  void setData(std::any data) override { data_ = std::move(data); }
  std::shared_ptr<IFSM> fsm() const override { return fsm_.lock(); }
  void setFsm(std::weak_ptr<IFSM> fsm) override { fsm_ = std::move(fsm); }
  void dispose() override {
    fsm_.reset();
    data_.reset();
  }

 private:
  std::string name_;
  std::any data_;
  std::weak_ptr<IFSM> fsm_;
};

}  // namespace zandle::core::fsm
