#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/poolmanager/IPoolable.h"
#include "display/MovieClip.h"

namespace zandle::game {

// A pooled frame clip of the board view, drawn at its cell plus its offsets (already scaled).
class FrameAnimation : public display::MovieClip, public core::poolmanager::IPoolable {
 public:
  static constexpr double DEFAULT_FPS = 12;

  FrameAnimation(std::string objectInfo, int dx, int dy, const std::vector<display::TexturePtr>& frames,
                 double fps = DEFAULT_FPS);

  int dx() const { return dx_; }
  int dy() const { return dy_; }
  const std::any& data() const { return data_; }
  void setData(std::any value) { data_ = std::move(value); }

  core::poolmanager::ObjectInfo getObjectInfo() const override { return objectInfo_; }
  void onGetFromPool() override;
  void onReturnToPool() override;

 private:
  std::string objectInfo_;
  int dx_, dy_;
  std::any data_;
};

}  // namespace zandle::game
