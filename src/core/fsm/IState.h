#pragma once

#include <any>
#include <memory>
#include <string>

namespace zandle::core::fsm {

class IFSM;

// A state of a machine. States belong to their configuration and are shared with the machines made
// from it; a state refers back to its machine weakly, so a machine can go while its states stay.
class IState {
 public:
  virtual ~IState() = default;
  virtual const std::string& name() const = 0;
  virtual void enter() = 0;
  virtual void exit() = 0;
  virtual const std::any& data() const = 0;
  virtual void setData(std::any data) = 0;
  // The machine that holds the state, or null when it has gone (or none was set).
  virtual std::shared_ptr<IFSM> fsm() const = 0;
  virtual void setFsm(std::weak_ptr<IFSM> fsm) = 0;
  virtual void dispose() = 0;
};

}  // namespace zandle::core::fsm
