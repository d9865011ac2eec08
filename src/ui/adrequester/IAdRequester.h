#pragma once

#include "core/IService.h"

namespace zandle::ui::adrequester {

// Requests the mid-roll advert between two levels.
class IAdRequester : public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.ui.adrequester.IAdRequester";

  // True when an advert is being shown; false when none was available.
  virtual bool requestMidrollAd() = 0;
  virtual void requestAdRefresh() = 0;
};

}  // namespace zandle::ui::adrequester
