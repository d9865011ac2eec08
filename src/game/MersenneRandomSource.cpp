#include "game/MersenneRandomSource.h"

namespace zandle::game {

MersenneRandomSource::MersenneRandomSource() : engine_(std::random_device{}()) {}

double MersenneRandomSource::nextUnit() {
  // The distribution may round up to 1 on some libraries; keep the result inside [0, 1).
  const double value = unit_(engine_);
  return value < 1.0 ? value : 0.0;
}

}  // namespace zandle::game
