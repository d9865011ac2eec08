#pragma once

#include <string>

#include "core/poolmanager/IPoolable.h"
#include "display/Image.h"

namespace zandle::game {

// A pooled picture of the board view (the sweep's gleam).
class PoolableImage : public display::Image, public core::poolmanager::IPoolable {
 public:
  PoolableImage(display::TexturePtr texture, std::string objectInfo);

  core::poolmanager::ObjectInfo getObjectInfo() const override { return objectInfo_; }
  void onGetFromPool() override;
  void onReturnToPool() override { removeFromParent(); }

 private:
  std::string objectInfo_;
};

}  // namespace zandle::game
