/*
 * Cuts one texture into named regions read from an XML descriptor. The regions are built once in
 * the constructor and kept sorted by name, which lets a prefix lookup scan one contiguous run.
 */
#include "display/TextureAtlas.h"

#include <pugixml.hpp>
#include <stdexcept>

namespace zandle::display {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, const std::string& xml) : texture_(std::move(texture)) {
  if (!texture_) throw std::invalid_argument("An atlas needs a texture");
  pugi::xml_document document;
  const auto parsed = document.load_string(xml.c_str());
  if (!parsed) throw std::invalid_argument(std::string("Atlas descriptor is not XML: ") + parsed.description());
  for (const auto& entry : document.document_element().children("SubTexture")) {
    const std::string name = entry.attribute("name").as_string();
    if (name.empty()) continue;
    const Rectangle region{entry.attribute("x").as_double(), entry.attribute("y").as_double(),
                           entry.attribute("width").as_double(), entry.attribute("height").as_double()};
    // The first entry with a name wins, and later duplicates are ignored.
    if (regions_.count(name)) continue;
    regions_.emplace(name, Texture::fromTexture(texture_, region));
  }
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
  auto found = regions_.find(name);
  return found == regions_.end() ? nullptr : found->second;
}

std::vector<std::string> TextureAtlas::getNames() const {
  std::vector<std::string> names;
  names.reserve(regions_.size());
  for (const auto& [name, region] : regions_) names.push_back(name);
  return names;
}

void TextureAtlas::getTextures(const std::string& prefix, std::vector<std::shared_ptr<Texture>>& out) const {
  // Starts at the first name not below the prefix and stops at the first that lacks it. Order is
  // by character, so "walk_10" comes before "walk_2"; frame numbers need zero padding to play in
  // sequence. Results are appended, keeping what the caller already had.
  for (auto at = regions_.lower_bound(prefix); at != regions_.end() && at->first.compare(0, prefix.size(), prefix) == 0;
       ++at)
    out.push_back(at->second);
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const std::string& prefix) const {
  std::vector<std::shared_ptr<Texture>> out;
  getTextures(prefix, out);
  return out;
}

// The regions stay in the map but draw from this texture's root, so releasing a root texture
// leaves them without a handle.
void TextureAtlas::dispose() { texture_->dispose(); }

}  // namespace zandle::display
