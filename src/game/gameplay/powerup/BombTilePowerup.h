/*
 * Joins the stored tile values to the bomb interface, by which the kind is recognised.
 */
#pragma once

#include "game/gameplay/powerup/BaseTilePowerup.h"
#include "game/gameplay/powerup/IBombTilePowerup.h"

namespace zandle::game {

class BombTilePowerup : public BaseTilePowerup, public IBombTilePowerup {
 public:
  using BaseTilePowerup::BaseTilePowerup;
};

}  // namespace zandle::game
