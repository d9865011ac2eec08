#pragma once

#include "core/assets/resourceManager/Loader.h"

namespace zandle::core::assets {

// Stands in for a loader whose factory id is not registered: it fails on a later turn, so that a
// batch waiting for it reports "error" instead of waiting forever.
class LoaderUnregistered : public Loader {
 public:
  LoaderUnregistered(std::string resourceId, std::string path);
  void load() override;
};

}  // namespace zandle::core::assets
