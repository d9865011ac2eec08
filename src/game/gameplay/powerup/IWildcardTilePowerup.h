/*
 * Marks wildcard tile power-ups with a type, adding no members.
 */
#pragma once

#include "game/gameplay/powerup/ITilePowerup.h"

namespace zandle::game {

class IWildcardTilePowerup : public virtual ITilePowerup {};

}  // namespace zandle::game
