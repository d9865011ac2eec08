#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/EventDispatcher.h"

namespace zandle::core::assets {

// The extra arguments of a resource request, handed on to its loader factory as one list.
using LoaderArgs = std::vector<std::any>;

// Brings one resource in; sends "completeLoad" when done and "errorLoad" when it failed.
class ILoader : public platform::EventDispatcher {
 public:
  virtual const std::string& resourceId() const = 0;
  virtual const std::string& path() const = 0;
  virtual double progress() const = 0;
  virtual void load() = 0;
  virtual void destroy() = 0;
};

using ILoaderPtr = std::shared_ptr<ILoader>;

}  // namespace zandle::core::assets
