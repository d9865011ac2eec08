#pragma once

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/Texture.h"

struct SDL_Renderer;

namespace zandle::display {

// The GPU textures of one rendering context: makes root textures, recreates them after a lost
// context and calls their restore hooks, and keeps the per-context data store, which survives a loss.
class TextureRegistry {
 public:
  explicit TextureRegistry(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureRegistry();
  TextureRegistry(const TextureRegistry&) = delete;
  TextureRegistry& operator=(const TextureRegistry&) = delete;

  std::shared_ptr<Texture> createTexture(const platform::Bitmap& bitmap);

  // After the device was reset: every live root gets a fresh GPU texture of its size, then every
  // restore hook runs.
  void restoreTextures();
  // A lost context: the pixels of every root are dropped (the handles stay null until restored).
  void loseTextures();
  // Forgets the GPU handles without releasing them: their renderer is gone already.
  void abandonTextures();

  std::unordered_map<std::string, std::any>& contextData() { return contextData_; }

  std::size_t liveRoots() const { return roots_.size(); }
  // Pixels allocated by live, undisposed roots.
  long long allocatedPixels() const;

 private:
  friend class Texture;
  void upload(Texture& root, const platform::Bitmap& bitmap);
  SDL_Texture* makeHandle(int width, int height);
  void forget(Texture* root);

  SDL_Renderer* renderer_;
  std::vector<Texture*> roots_;
  std::unordered_map<std::string, std::any> contextData_;
};

}  // namespace zandle::display
