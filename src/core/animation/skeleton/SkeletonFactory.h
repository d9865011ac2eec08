#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "display/DisplayObject.h"
#include "display/TextureAtlas.h"

namespace zandle::core::animation {

// Keeps the skeleton data and the atlases of the loaded libraries under their ids. No skeletal-
// animation runtime exists for this platform, so it builds no armature.
class SkeletonFactory {
 public:
  void addSkeletonData(const std::string& name, nlohmann::json data) { skeletons_[name] = std::move(data); }
  void addTextureAtlas(const std::string& name, std::shared_ptr<display::TextureAtlas> atlas) {
    atlases_[name] = std::move(atlas);
  }
  void removeSkeletonData(const std::string& name) { skeletons_.erase(name); }
  void removeTextureAtlas(const std::string& name) { atlases_.erase(name); }

  const nlohmann::json* getSkeletonData(const std::string& name) const;
  std::shared_ptr<display::TextureAtlas> getTextureAtlas(const std::string& name) const;

  // Always none, with a soft fault naming the armature.
  std::shared_ptr<display::DisplayObject> buildArmature(const std::string& armatureName,
                                                        const std::string& libraryId) const;

 private:
  std::unordered_map<std::string, nlohmann::json> skeletons_;
  std::unordered_map<std::string, std::shared_ptr<display::TextureAtlas>> atlases_;
};

}  // namespace zandle::core::animation
