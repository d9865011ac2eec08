#pragma once

#include "xelor/IAnalyticManager.h"

namespace zandle::xelor {

// The base of the game's analytics service; it holds nothing of its own.
class AbstractAnalyticManager : public IAnalyticManager {};

}  // namespace zandle::xelor
