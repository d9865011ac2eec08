#pragma once

#include <typeindex>

namespace zandle::game {

// A power-up kind is named by its interface (`IBombTilePowerup`, `ITimerPowerup`,
// `IWildcardTilePowerup`): `PowerupKind(typeid(IBombTilePowerup))`.
using PowerupKind = std::type_index;

class IPowerup {
 public:
  virtual ~IPowerup() = default;

  virtual double getAppliedValue() const = 0;
};

}  // namespace zandle::game
