#pragma once

#include <memory>

namespace zandle::xelor::analytics::sdk {

class TrackingManager;

// A part of the client that runs beside the game once started.
class IComponent {
 public:
  virtual ~IComponent() = default;
  virtual void initialize(std::shared_ptr<TrackingManager> trackingManager) = 0;
};

}  // namespace zandle::xelor::analytics::sdk
