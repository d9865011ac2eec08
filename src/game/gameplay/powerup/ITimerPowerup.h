/*
 * Marks timer power-ups with a type of their own, adding no members.
 */
#pragma once

#include "game/gameplay/powerup/IPowerup.h"

namespace zandle::game {

class ITimerPowerup : public virtual IPowerup {};

}  // namespace zandle::game
