/*
 * Declares the registry of textures and atlases, with its creation queue and memory accounting.
 * Public calls register, fetch and release entries by name, while queued creation is private and
 * reached by loaders through TextureManagerAccess. Two timers drive the delayed work: one takes
 * requests from the queue, the other evicts unused entries after the budget is exceeded. The maps,
 * the queue and the size total describe the same entries, so code that changes one usually has to
 * update the others.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/assets/textureManager/ITextureManager.h"
#include "core/assets/textureManager/util/CachedTexturesObject.h"
#include "core/assets/textureManager/util/TextureAtlasItem.h"
#include "core/assets/textureManager/util/TextureCreateData.h"
#include "core/assets/textureManager/util/TextureItem.h"
#include "platform/ScopedListener.h"
#include "platform/Timer.h"
#include "util/SimpleMap.h"

namespace zandle::core::assets {

// Only pointers to these are held, so a declaration is enough.
class IFileManager;
class IResourceManager;

namespace texture_manager {
class TextureManagerAccess;
}

// Made with std::make_shared: the loader factories it registers hold it weakly.
class TextureManager : public ITextureManager, public std::enable_shared_from_this<TextureManager> {
 public:
  // The eviction loop steps from low to high by one, so the values must stay consecutive. An entry
  // with a priority outside 1 to 3 is not matched by it and stays until it is removed by force or
  // by destroy.
  static constexpr int PRIORITY_LOW = 1;
  static constexpr int PRIORITY_MEDIUM = 2;
  static constexpr int PRIORITY_HIGH = 3;
  // Weights per pixel for the size estimate: 1024 x 512 counts as 524,288 with ATF and 3,145,728
  // without.
  static constexpr int SIZE_TEXTURE_ATF = 1;
  static constexpr int SIZE_TEXTURE_NOT_ATF = 6;
  static constexpr int MIN_INTERVAL_CREATE_TEXTURE_MS = 16;
  // Counted from the latest over-budget addition, as each one restarts the wait.
  static constexpr double CHECK_REMOVE_DELAY_MS = 2000;

  TextureManager(std::shared_ptr<IResourceManager> resourceManager, std::shared_ptr<IFileManager> fileManager);
  ~TextureManager() override;
  TextureManager(const TextureManager&) = delete;
  TextureManager& operator=(const TextureManager&) = delete;

  // An estimate from dimensions and format weights, not a measurement of the GPU.
  std::int64_t sizeTextures() const override { return sizeTexture_; }
  bool loadAsynkAtfTexture() const override { return loadAsynkAtfTexture_; }
  void loadAsynkAtfTexture(bool value) override { loadAsynkAtfTexture_ = value; }
  void initialize(int intervalCreateTextureMS, int maxGpuMemorySizeMB) override;
  void destroy() override;
  bool isTexture(const std::string& name, bool checkToCreateList = false) const override;
  display::TexturePtr getTexture(const std::string& name) override;
  void addTexture(const std::string& name, display::TexturePtr texture, int priority, bool atf = false) override;
  IResourcePtr createTextureFromUrl(const std::string& url, bool useVersion = true) override;
  IResourcePtr createTextureFromBinary(const std::string& name, Bytes data) override;
  void removeTexture(const std::string& name, bool force = false) override;
  bool isTextureAtlas(const std::string& name) const override;
  void addTextureAtlas(const std::string& name, TextureAtlasPtr atlas, int priority, bool atf = false) override;
  IResourcePtr createTextureAtlasFromUrl(const std::string& textureUrl, const std::string& xmlUrl) override;
  TextureAtlasPtr getTextureAtlas(const std::string& name) override;
  void removeTextureAtlas(const std::string& name, bool force = false) override;
  void clearAllTextuere() override;
  SharedTextureList getTextures(const std::string& prefix, TextureList& result) override;
  display::TexturePtr getTextureInAtlas(const std::string& name) const override;
  void pauseCreateTextures(bool pause) override;

  // For tests and diagnostics.
  std::int64_t maxGpuMemorySize() const { return maxGpuMemorySize_; }
  int intervalCreateTextureMS() const { return intervalCreateTextureMS_; }
  // Tells whether the creation timer exists, not whether work is queued: it stays true after the
  // last request until the next tick stops the timer.
  bool isCreating() const { return timerCreateTexture_ != nullptr; }
  bool isCheckRemoveArmed() const { return timerCheckRemove_ != nullptr; }
  std::size_t queuedCount() const { return listCreateTexture_.size(); }
  int useCount(const std::string& name) const;
  // The bitmap a queued request of that name holds, if any.
  BitmapPtr queuedBitmap(const std::string& name) const;

  // The XML path an atlas's restore asks for: the image path up to its first ".", then ".xml".
  static std::string restoreXmlPath(const std::string& imagePath);

 private:
  // Lets loaders reach createTexture and applayCreateTexture without making them public.
  friend class texture_manager::TextureManagerAccess;
  using Callback = TextureCreateData::Callback;

  void createTexture(const std::string& nameTexture, bool isAtlas, TextureCreateData::Data data,
                     std::optional<std::string> config, int priority, Callback callback);
  // Registers the texture made for a request and tells the name's waiters.
  void applayCreateTexture(const display::TexturePtr& texture, TextureCreateData& dataTexture);

  void startCreateTimer();
  void stopCreateTimer();
  void onCreateTick();
  void armCheckRemove();
  void onCheckRemove();
  bool entryExists(const TextureCreateData& request) const;
  void setRestoreHook(const display::TexturePtr& texture, const std::string& name, bool isAtlas);
  // Returns an empty list for a name nobody waits for; the caller must run the callbacks it
  // receives, as they are no longer stored.
  std::vector<Callback> takeWaiting(const std::string& name);
  // Takes the name's waiting list out and tells each waiter the outcome.
  void finishWaiting(const std::string& name, bool created);
  // Evictable: not in use and nothing outside the manager holds its pictures.
  bool isHeldOutside(const TextureItem& item) const;
  bool isHeldOutside(const TextureAtlasItem& item) const;
  void dropCachedLists(const std::string& atlasName);
  void disposeAtlasEntry(const std::string& name, TextureAtlasItem& item);

  // Captured by the restore hooks, so that a texture does not keep the resource manager alive.
  std::weak_ptr<IResourceManager> resourceManagerWeak_;
  std::shared_ptr<IResourceManager> resourceManager_;
  std::shared_ptr<IFileManager> fileManager_;

  util::SimpleMap<std::shared_ptr<TextureItem>> listTexture_;
  util::SimpleMap<std::shared_ptr<TextureAtlasItem>> listTextureAtlas_;
  // Region name to the name of the atlas that claimed it first. The atlas may be gone already, so
  // a lookup must check for it.
  std::unordered_map<std::string, std::string> atlasNameByTextureName_;
  // Keyed by the requested prefix; each record names the atlases it draws from, so it can be
  // dropped with any of them.
  std::unordered_map<std::string, CachedTexturesObject> listCachedTextures_;
  // The front is created next.
  std::deque<std::shared_ptr<TextureCreateData>> listCreateTexture_;
  // A key here means a creation is in progress, even if its list is empty.
  std::unordered_map<std::string, std::vector<Callback>> listLoadCreateTexture_;

  // Must change together with both entry maps: each registration adds the item's stored size, and
  // each real removal subtracts that same value.
  std::int64_t sizeTexture_ = 0;
  // Zero until initialize runs, so until then any texture with a size above zero arms the check.
  std::int64_t maxGpuMemorySize_ = 0;
  int intervalCreateTextureMS_ = MIN_INTERVAL_CREATE_TEXTURE_MS;
  // Non-null exactly while the creation timer is set up; its listener is kept beside it and
  // released first.
  std::shared_ptr<platform::Timer> timerCreateTexture_;
  platform::ScopedListener onCreateTick_;
  std::shared_ptr<platform::Timer> timerCheckRemove_;
  platform::ScopedListener onCheckRemove_;
  // Read by the tick, not by createTexture, so requests are still accepted and queued while
  // paused.
  bool pauseCreateTextures_ = false;
  bool loadAsynkAtfTexture_ = true;
};

namespace texture_manager {

// The manager's operations reserved for the texture loaders.
class TextureManagerAccess {
 public:
  // Plain forwarding: data, config and callback are moved on, and the rules of the private method
  // apply unchanged.
  static void createTexture(TextureManager& manager, const std::string& nameTexture, bool isAtlas,
                            TextureCreateData::Data data, std::optional<std::string> config, int priority,
                            TextureCreateData::Callback callback) {
    manager.createTexture(nameTexture, isAtlas, std::move(data), std::move(config), priority, std::move(callback));
  }
  static void applayCreateTexture(TextureManager& manager, const display::TexturePtr& texture,
                                  TextureCreateData& dataTexture) {
    manager.applayCreateTexture(texture, dataTexture);
  }
};

}  // namespace texture_manager
}  // namespace zandle::core::assets
