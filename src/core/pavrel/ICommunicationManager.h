#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IService.h"
#include "core/pavrel/ICommunicationRequest.h"
#include "core/pavrel/IConfiguration.h"
#include "platform/EventDispatcher.h"

namespace zandle::core::pavrel {

// The program's side of the hosting platform. Nothing implements or offers it in this build, so
// asking the context for it gives null.
class ICommunicationManager : public platform::EventDispatcher, public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.pavrel.ICommunicationManager";

  virtual void initialize() = 0;
  virtual void sendRequest(std::shared_ptr<ICommunicationRequest> request) = 0;
  virtual bool inited() const = 0;
  virtual std::shared_ptr<IConfiguration> configuration() const = 0;
  virtual int userBalance() const = 0;
  virtual void setUserBalance(int value) = 0;
  virtual std::vector<std::shared_ptr<ICommunicationRequest>> requests() const = 0;
  virtual std::shared_ptr<ICommunicationRequest> getRequestById(const std::string& requestId) const = 0;
  virtual void destroy() = 0;
  virtual std::string decryptResult(const std::string& text) = 0;
};

}  // namespace zandle::core::pavrel
