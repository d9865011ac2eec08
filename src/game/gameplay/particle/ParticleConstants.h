/*
 * Names the effect configurations that ParticleManager puts in its list when constructed.
 */
#pragma once

namespace zandle::game {

class ParticleConstants {
 public:
  static constexpr const char* PARTICLES_TILES_COLLAPSE = "pexStoneBreak.xml";
  static constexpr const char* PARTICLES_EXPLOSION = "pexExplosion.xml";
};

}  // namespace zandle::game
