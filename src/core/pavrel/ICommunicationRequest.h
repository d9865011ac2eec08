/*
 * Describes a request that can be executed, receives its answer through `externalCallBack` and
 * then offers an error or a result. It refers to its manager by shared pointer.
 */
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/IService.h"
#include "platform/EventDispatcher.h"

namespace zandle::core::pavrel {

// Declared here rather than included, because the manager's header includes this one.
class ICommunicationManager;

// One request to the hosting platform. Nothing implements it in this build.
class ICommunicationRequest : public platform::EventDispatcher, public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.pavrel.ICommunicationRequest";
  using Callback = std::function<void(ICommunicationRequest&)>;

  // The optional keeps "no data" distinct from an empty string.
  virtual void externalCallBack(const std::optional<std::string>& data = std::nullopt) = 0;
  virtual void execute() = 0;
  virtual void destroy() = 0;
  virtual Callback onCompleted() const = 0;
  virtual void setOnCompleted(Callback callback) = 0;
  virtual std::shared_ptr<ICommunicationManager> communicationManager() const = 0;
  virtual void setCommunicationManager(std::shared_ptr<ICommunicationManager> manager) = 0;
  virtual std::string requestId() const = 0;
  virtual std::string requestCallbackId() const = 0;
  virtual std::string responceErrorMessage() const = 0;
  virtual int responceError() const = 0;
  // The reader has to cast to the exact type stored, or `std::any_cast` by value throws.
  virtual std::any responceResult() const = 0;
};

}  // namespace zandle::core::pavrel
