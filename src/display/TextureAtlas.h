#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/Texture.h"

namespace zandle::display {

// A texture with named rectangular regions, read from an XML descriptor:
// <TextureAtlas><SubTexture name="..." x="" y="" width="" height=""/>...</TextureAtlas>
class TextureAtlas {
 public:
  // Throws std::invalid_argument when the descriptor is not XML.
  TextureAtlas(std::shared_ptr<Texture> texture, const std::string& xml);

  // Nothing when the atlas has no such region.
  std::shared_ptr<Texture> getTexture(const std::string& name) const;
  // Every name, in name order.
  std::vector<std::string> getNames() const;
  // Appends the regions whose names begin with the prefix, in the order of their names.
  void getTextures(const std::string& prefix, std::vector<std::shared_ptr<Texture>>& out) const;
  std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix) const;

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Releases the atlas texture.
  void dispose();

 private:
  std::shared_ptr<Texture> texture_;
  std::map<std::string, std::shared_ptr<Texture>> regions_;
};

}  // namespace zandle::display
