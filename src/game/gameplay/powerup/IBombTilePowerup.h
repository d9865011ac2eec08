/*
 * Adds no members: the type itself names the kind.
 */
#pragma once

#include "game/gameplay/powerup/ITilePowerup.h"

namespace zandle::game {

class IBombTilePowerup : public virtual ITilePowerup {};

}  // namespace zandle::game
