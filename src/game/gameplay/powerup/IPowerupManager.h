/*
 * Declares a restorable stock of power-ups that is queried and spent by kind.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/IRestorableObject.h"
#include "game/gameplay/powerup/IPowerup.h"

namespace zandle::game {

class IPowerupManager : public IRestorableObject {
 public:
  virtual void init() = 0;
  virtual std::vector<PowerupKind> getAvailablePowerups() const = 0;
  virtual std::int32_t getInstancesCount(PowerupKind kind) const = 0;
  // A null result means nothing was spent, so callers must test it before use.
  virtual std::shared_ptr<IPowerup> tryToUsePowerup(PowerupKind kind) = 0;
  virtual void reset() = 0;
  virtual void destroy() = 0;
};

}  // namespace zandle::game
