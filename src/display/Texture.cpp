/*
 * Manages GPU handles that belong to root textures, while regions reach them through their parent
 * chain. A root works through the registry that made it, and a region holds its parent alive by
 * shared pointer.
 */
#include "display/Texture.h"

#include <SDL.h>

#include <stdexcept>

#include "display/Scene.h"
#include "display/TextureRegistry.h"

namespace zandle::display {

Texture::~Texture() {
  if (registry_) registry_->forget(this);
  releaseHandle();
}

std::shared_ptr<Texture> Texture::fromBitmapData(const platform::Bitmap& bitmap) {
  auto* scene = Scene::currentOrNull();
  if (!scene) throw std::runtime_error("No rendering context for a texture");
  return scene->textures().createTexture(bitmap);
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region) {
  if (!parent) throw std::invalid_argument("A region needs a parent texture");
  std::shared_ptr<Texture> texture(new Texture());
  texture->parent_ = parent;
  // Stored in root pixels, so nested regions add up: (8, 8) inside a region at (64, 0) becomes
  // (72, 8).
  texture->region_ = {parent->region_.x + region.x, parent->region_.y + region.y, region.width, region.height};
  return texture;
}

void Texture::uploadBitmapData(const platform::Bitmap& bitmap) {
  Texture& base = root();
  if (!base.registry_) throw std::runtime_error("The texture has no rendering context");
  base.registry_->upload(base, bitmap);
}

void Texture::dispose() {
  // Regions share the root's handle, so disposing one must not release it.
  if (parent_) return;
  disposed_ = true;
  releaseHandle();
}

void Texture::releaseHandle() {
  if (handle_) SDL_DestroyTexture(handle_);
  handle_ = nullptr;
}

}  // namespace zandle::display
