#pragma once

#include <memory>

#include "xelor/analytics/sdk/Settings.h"
#include "xelor/analytics/sdk/queue/PersistentQueueProxy.h"

namespace zandle::xelor::analytics::sdk {

// Checks a message against the settings' limits; lengths count characters.
class ValidatorBase : public PersistentQueueProxy {
 public:
  ValidatorBase(std::shared_ptr<IPersistentQueue> queue, std::shared_ptr<const Settings> settings)
      : PersistentQueueProxy(std::move(queue)), settings_(std::move(settings)) {}

  // Throws std::invalid_argument with the first failing check's text.
  void validate(const EventMessage& message) const;

 private:
  std::shared_ptr<const Settings> settings_;
};

}  // namespace zandle::xelor::analytics::sdk
