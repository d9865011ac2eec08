/*
 * Creates, fills, drops and rebuilds the root textures of one SDL renderer. roots_ holds plain
 * pointers and does not own the textures, so the restore locks each one before using it and the
 * destructor cuts the link back. A root's handle may be null between a loss and a restore, and
 * upload makes a new one on demand. Size, region and disposed state live in the Texture and
 * outlast the handle.
 */
#include "display/TextureRegistry.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "display/RenderSupport.h"

namespace zandle::display {
namespace {

// Rejects empty sizes and buffers too short for four bytes per pixel: 2x3 needs at least 24 bytes,
// and a longer buffer passes. The factors are widened before multiplying so that a large size
// cannot overflow int.
void checkBitmap(const platform::Bitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.pixels.size() < static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4)
    throw std::invalid_argument("Unusable bitmap of " + std::to_string(bitmap.width) + "x" +
                                std::to_string(bitmap.height) + " with " + std::to_string(bitmap.pixels.size()) +
                                " bytes");
}

}  // namespace

TextureRegistry::~TextureRegistry() {
  // Textures that outlive the context keep their regions but lose their pixels.
  for (auto* root : roots_) {
    root->releaseHandle();
    // A surviving texture must not keep a pointer to a registry that is gone.
    root->registry_ = nullptr;
  }
}

SDL_Texture* TextureRegistry::makeHandle(int width, int height) {
  if (!renderer_) throw std::runtime_error("No rendering context for a texture");
  SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!handle)
    throw std::runtime_error("Cannot create a texture of " + std::to_string(width) + "x" + std::to_string(height) +
                             ": " + SDL_GetError());
  // Blending and scaling belong to the handle, so they are set here, where each new handle passes,
  // including those made after a loss.
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  // The software renderer samples its triangles nearest; its copies of upright quads sample the same way.
  SDL_SetTextureScaleMode(handle, RenderSupport::isSoftware(renderer_) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return handle;
}

std::shared_ptr<Texture> TextureRegistry::createTexture(const platform::Bitmap& bitmap) {
  checkBitmap(bitmap);
  std::shared_ptr<Texture> texture(new Texture());
  texture->region_ = {0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
  texture->nativeWidth_ = bitmap.width;
  texture->nativeHeight_ = bitmap.height;
  // Made before the root is registered: when this throws, roots_ has not been touched.
  texture->handle_ = makeHandle(bitmap.width, bitmap.height);
  texture->registry_ = this;
  roots_.push_back(texture.get());
  upload(*texture, bitmap);
  return texture;
}

void TextureRegistry::upload(Texture& root, const platform::Bitmap& bitmap) {
  checkBitmap(bitmap);
  if (bitmap.width != root.nativeWidth_ || bitmap.height != root.nativeHeight_)
    throw std::invalid_argument("A bitmap of " + std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height) +
                                " does not fit a texture of " + std::to_string(root.nativeWidth_) + "x" +
                                std::to_string(root.nativeHeight_));
  // The bitmap is checked first, so a wrong size throws even for a disposed root; a fitting one is
  // then ignored.
  if (root.disposed_) return;
  if (!root.handle_) root.handle_ = makeHandle(root.nativeWidth_, root.nativeHeight_);
  // The null rectangle means the whole texture, and the last argument is the bytes per row: 100
  // pixels make 400.
  if (SDL_UpdateTexture(root.handle_, nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0)
    throw std::runtime_error(std::string("Cannot upload a texture: ") + SDL_GetError());
}

void TextureRegistry::loseTextures() {
  for (auto* root : roots_) root->releaseHandle();
}

// Only clears the pointers; destroying a handle after its renderer is gone would touch freed
// memory.
void TextureRegistry::abandonTextures() {
  for (auto* root : roots_) root->handle_ = nullptr;
}

// Works in two passes, so that a hook finds every surviving root with its new handle, whichever
// root it uploads to. A failing makeHandle throws before any hook has run.
void TextureRegistry::restoreTextures() {
  const auto snapshot = roots_;
  std::vector<std::shared_ptr<Texture>> alive;
  for (auto* root : snapshot) {
    // A root whose last owner has gone cannot be locked and is skipped. The lock then moves into
    // alive, which keeps the texture until its hook has run.
    auto held = root->weak_from_this().lock();
    if (!held || held->disposed_) continue;
    held->releaseHandle();
    held->handle_ = makeHandle(held->nativeWidth_, held->nativeHeight_);
    // Undefined content until the owner uploads again: keep it transparent rather than garbage.
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(held->nativeWidth_) * held->nativeHeight_ * 4, 0);
    SDL_UpdateTexture(held->handle_, nullptr, clear.data(), held->nativeWidth_ * 4);
    alive.push_back(std::move(held));
  }
  for (const auto& root : alive) {
    if (root->onRestore_) {
      // Called through a copy, so a hook that replaces onRestore_ does not destroy the function
      // being run.
      const auto hook = root->onRestore_;
      hook();
    }
  }
}

// Counts pixels, not bytes: 256x128 adds 32768. A root that has lost its handle still counts.
long long TextureRegistry::allocatedPixels() const {
  long long total = 0;
  for (const auto* root : roots_) {
    if (!root->disposed_) total += static_cast<long long>(root->nativeWidth_) * root->nativeHeight_;
  }
  return total;
}

void TextureRegistry::forget(Texture* root) {
  roots_.erase(std::remove(roots_.begin(), roots_.end(), root), roots_.end());
}

}  // namespace zandle::display
