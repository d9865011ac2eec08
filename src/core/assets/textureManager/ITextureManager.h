#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IService.h"
#include "core/assets/fileManager/IFile.h"
#include "core/assets/resourceManager/IResourceFactory.h"
#include "display/Texture.h"
#include "display/TextureAtlas.h"

namespace zandle::core::assets {

using TextureAtlasPtr = std::shared_ptr<display::TextureAtlas>;
using TextureList = std::vector<display::TexturePtr>;
// A frame list as the manager keeps it per prefix: shared by every caller, never changed.
using SharedTextureList = std::shared_ptr<const TextureList>;

// The registry of GPU textures and atlases, by the path of their image file. Textures are created at a
// paced rate, counted against a GPU memory budget, and restored after a lost context.
class ITextureManager : public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.assets.textureManager.ITextureManager";

  // The estimate of the GPU memory the registered entries take.
  virtual std::int64_t sizeTextures() const = 0;
  virtual bool loadAsynkAtfTexture() const = 0;
  virtual void loadAsynkAtfTexture(bool value) = 0;
  virtual void initialize(int intervalCreateTextureMS, int maxGpuMemorySizeMB) = 0;
  virtual void destroy() = 0;
  virtual bool isTexture(const std::string& name, bool checkToCreateList = false) const = 0;
  // Counts one use; null and a soft fault for an unknown name.
  virtual display::TexturePtr getTexture(const std::string& name) = 0;
  virtual void addTexture(const std::string& name, display::TexturePtr texture, int priority, bool atf = false) = 0;
  // Resources to load, alone or in a batch; not started.
  virtual IResourcePtr createTextureFromUrl(const std::string& url, bool useVersion = true) = 0;
  virtual IResourcePtr createTextureFromBinary(const std::string& name, Bytes data) = 0;
  virtual void removeTexture(const std::string& name, bool force = false) = 0;
  virtual bool isTextureAtlas(const std::string& name) const = 0;
  virtual void addTextureAtlas(const std::string& name, TextureAtlasPtr atlas, int priority, bool atf = false) = 0;
  virtual IResourcePtr createTextureAtlasFromUrl(const std::string& textureUrl, const std::string& xmlUrl) = 0;
  // Counts one use; null and a soft fault for an unknown name.
  virtual TextureAtlasPtr getTextureAtlas(const std::string& name) = 0;
  virtual void removeTextureAtlas(const std::string& name, bool force = false) = 0;
  virtual void clearAllTextuere() = 0;
  // The sub-textures of every atlas whose names begin with the prefix. The first call that finds any
  // appends them to `result` and keeps them; later calls give that same list and leave `result` alone.
  virtual SharedTextureList getTextures(const std::string& prefix, TextureList& result) = 0;
  // The sub-texture from the atlas that registered the name first; null, silently, otherwise.
  virtual display::TexturePtr getTextureInAtlas(const std::string& name) const = 0;
  virtual void pauseCreateTextures(bool pause) = 0;
};

}  // namespace zandle::core::assets
