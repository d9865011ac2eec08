/*
 * Joins the tile power-up base to the wildcard interface and takes over the base's constructors
 * unchanged.
 */
#pragma once

#include "game/gameplay/powerup/BaseTilePowerup.h"
#include "game/gameplay/powerup/IWildcardTilePowerup.h"

namespace zandle::game {

class WildcardTilePowerup : public BaseTilePowerup, public IWildcardTilePowerup {
 public:
  using BaseTilePowerup::BaseTilePowerup;
};

}  // namespace zandle::game
