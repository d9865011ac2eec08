#pragma once

#include <functional>
#include <memory>

#include "display/Rectangle.h"
#include "platform/Bitmap.h"

struct SDL_Texture;

namespace zandle::display {

class TextureRegistry;

// A picture on the GPU: a root texture that owns its pixels, or a region of another texture. Regions
// stay valid across a lost context because the root keeps its identity and size and only its
// pixels are uploaded again.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A root texture of the bitmap's size in the current scene's rendering context. Throws when there is
  // no context or the bitmap is unusable.
  static std::shared_ptr<Texture> fromBitmapData(const platform::Bitmap& bitmap);
  // A region (in the parent's pixels) of another texture.
  static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region);

  double width() const { return region_.width; }
  double height() const { return region_.height; }
  bool isRoot() const { return parent_ == nullptr; }
  const std::shared_ptr<Texture>& parent() const { return parent_; }
  const Texture& root() const { return parent_ ? parent_->root() : *this; }
  Texture& root() { return parent_ ? parent_->root() : *this; }
  // Where this texture lies in its root's pixels.
  const Rectangle& region() const { return region_; }

  // What the root allocates on the GPU, in pixels; the memory estimate is built on it.
  int nativeWidth() const { return root().nativeWidth_; }
  int nativeHeight() const { return root().nativeHeight_; }

  // Replaces the root's pixels; the bitmap must have the root's size.
  void uploadBitmapData(const platform::Bitmap& bitmap);
  // Called with no arguments on a root after a lost context came back; the pixels are undefined until
  // it uploads them again.
  void setOnRestore(std::function<void()> hook) { root().onRestore_ = std::move(hook); }
  bool hasOnRestore() const { return static_cast<bool>(root().onRestore_); }

  // Releases the root's GPU memory; a region's dispose leaves its root alone.
  void dispose();
  bool isDisposed() const { return root().disposed_; }

  // The GPU handle to draw with, or nothing once disposed.
  SDL_Texture* handle() const { return root().handle_; }

 private:
  friend class TextureRegistry;
  Texture() = default;
  void releaseHandle();

  std::shared_ptr<Texture> parent_;
  Rectangle region_;
  int nativeWidth_ = 0, nativeHeight_ = 0;
  SDL_Texture* handle_ = nullptr;
  TextureRegistry* registry_ = nullptr;
  std::function<void()> onRestore_;
  bool disposed_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace zandle::display
