/*
 * Keeps textures and atlases by name, creates them on the GPU one per timer tick, and evicts idle
 * ones when their estimated size passes a budget. Creation requests enter through createTexture,
 * wait in a queue, and are handled by onCreateTick, which hands the finished texture to
 * applayCreateTexture for registration. Everybody waiting for a name is told the outcome through
 * one shared callback list. Registering an entry adds its size to a running total, and going over
 * the budget arms a delayed check that removes unused entries, low priority first. initialize has
 * to run before loading, since it sets the budget and registers the loader factories.
 */
#include "core/assets/textureManager/TextureManager.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/textureManager/AdvancedTexture.h"
#include "core/assets/textureManager/loader/LoaderFactoryTexture.h"
#include "core/assets/textureManager/loader/LoaderFactoryTextureAtlas.h"
#include "core/assets/textureManager/loader/LoaderFactoryTextureBinary.h"
#include "core/assets/textureManager/loader/TextureFileArgument.h"
#include "core/assets/textureManager/loader/restore/RestoreLoaderFactoryTexture.h"
#include "core/assets/textureManager/loader/restore/RestoreLoaderFactoryTextureAtlas.h"
#include "core/common/ErrorLog.h"

namespace zandle::core::assets {

// The weak copy is taken from the parameter before the parameter is moved. Members initialize in
// declaration order, so resourceManagerWeak_ must stay declared ahead of resourceManager_, or it
// would be built from an emptied pointer.
TextureManager::TextureManager(std::shared_ptr<IResourceManager> resourceManager,
                               std::shared_ptr<IFileManager> fileManager)
    : resourceManagerWeak_(resourceManager),
      resourceManager_(std::move(resourceManager)),
      fileManager_(std::move(fileManager)) {}

TextureManager::~TextureManager() {
  // Only timers and listeners are shut down here; textures are disposed and waiters told in
  // destroy, which the destructor does not call.
  stopCreateTimer();
  onCheckRemove_.reset();
  timerCheckRemove_.reset();
}

void TextureManager::initialize(int intervalCreateTextureMS, int maxGpuMemorySizeMB) {
  // The interval has a floor of 16 ms: a request for 5 gives 16, a request for 40 stays 40.
  intervalCreateTextureMS_ = std::max(MIN_INTERVAL_CREATE_TEXTURE_MS, intervalCreateTextureMS);
  // 64-bit: a budget of 2048 MB or more must not turn negative.
  maxGpuMemorySize_ = static_cast<std::int64_t>(maxGpuMemorySizeMB) * 1024 * 1024;
  sizeTexture_ = 0;
  if (!resourceManager_) return;
  // The factories get a weak pointer because this manager owns the resource manager they are
  // registered with; a strong one would close an ownership cycle. weak_from_this yields a usable
  // pointer only once a shared_ptr owns this object, so this cannot move to the constructor.
  const std::weak_ptr<TextureManager> self = weak_from_this();
  // The factories receive a plain pointer and no ownership; the file manager has to stay alive for
  // as long as they use it.
  IFileManager* files = fileManager_.get();
  resourceManager_->registeredFactory(LoaderFactoryTexture::ID, std::make_shared<LoaderFactoryTexture>(files, self));
  resourceManager_->registeredFactory(LoaderFactoryTextureBinary::ID,
                                      std::make_shared<LoaderFactoryTextureBinary>(files, self));
  resourceManager_->registeredFactory(LoaderFactoryTextureAtlas::ID,
                                      std::make_shared<LoaderFactoryTextureAtlas>(files, self));
  resourceManager_->registeredFactory(RestoreLoaderFactoryTextureAtlas::ID,
                                      std::make_shared<RestoreLoaderFactoryTextureAtlas>(files, self));
  resourceManager_->registeredFactory(RestoreLoaderFactoryTexture::ID,
                                      std::make_shared<RestoreLoaderFactoryTexture>(files, self));
}

void TextureManager::destroy() {
  // Timers go first, so no tick can run against lists that are being emptied.
  stopCreateTimer();
  // The check would find nothing to remove; a timer must not outlive what it checks.
  onCheckRemove_.reset();
  timerCheckRemove_.reset();
  sizeTexture_ = 0;
  for (std::size_t i = 0; i < listTexture_.getKeysCount(); ++i) {
    // Each disposal is guarded separately, so one that throws does not keep the remaining entries
    // from being disposed.
    try {
      listTexture_.getValueAt(i)->texture->dispose();
    } catch (...) {
    }
  }
  for (std::size_t i = 0; i < listTextureAtlas_.getKeysCount(); ++i) {
    try {
      dropCachedLists(listTextureAtlas_.getKeyAt(i));
      listTextureAtlas_.getValueAt(i)->atlas->dispose();
    } catch (...) {
    }
  }
  listTexture_.clear();
  listTextureAtlas_.clear();
  atlasNameByTextureName_.clear();
  listCachedTextures_.clear();
  listCreateTexture_.clear();
  // No loader is left waiting for a creation that will not come.
  auto waiting = std::move(listLoadCreateTexture_);
  // A moved-from map is valid but its content is unspecified, so it is cleared explicitly. The
  // callbacks then run from the local copy, and one that requests a texture again meets empty
  // lists.
  listLoadCreateTexture_.clear();
  for (auto& [name, callbacks] : waiting)
    for (auto& callback : callbacks) callback(false);
}

void TextureManager::clearAllTextuere() { destroy(); }

// With checkToCreateList set, a name still waiting in the queue counts as well. The queue is
// matched by name alone, so a queued atlas of that name also gives true.
bool TextureManager::isTexture(const std::string& name, bool checkToCreateList) const {
  if (listTexture_.has(name)) return true;
  if (!checkToCreateList) return false;
  return std::any_of(listCreateTexture_.begin(), listCreateTexture_.end(),
                     [&](const auto& request) { return request->nameTexture == name; });
}

display::TexturePtr TextureManager::getTexture(const std::string& name) {
  auto* item = listTexture_.find(name);
  if (!item) {
    ErrorLog::add("texture not found, name = " + name);
    return nullptr;
  }
  // Each successful call takes one use, which removeTexture without force gives back. Eviction
  // skips an entry while its count is above zero.
  ++(*item)->useTexture;
  return (*item)->texture;
}

void TextureManager::addTexture(const std::string& name, display::TexturePtr texture, int priority, bool atf) {
  if (!texture) return;
  if (listTexture_.has(name)) {
    // The earlier entry stays: replacing it could pull a picture away from a screen showing it.
    ErrorLog::add("this texture is already loaded");
    return;
  }
  // Estimated size is pixels times a per-format weight: a 1024 x 1024 bitmap texture counts as
  // 6,291,456 (6 MB of the budget), an ATF one as 1,048,576. It must be computed before the
  // texture is moved into the item.
  const std::int64_t size = static_cast<std::int64_t>(texture->nativeWidth()) * texture->nativeHeight() *
                            (atf ? SIZE_TEXTURE_ATF : SIZE_TEXTURE_NOT_ATF);
  listTexture_.put(name, std::make_shared<TextureItem>(std::move(texture), priority, atf, size));
  sizeTexture_ += size;
  // Going over the budget removes nothing at once; it only arms the delayed check. A total exactly
  // equal to the budget does not arm it.
  if (sizeTexture_ > maxGpuMemorySize_) armCheckRemove();
}

// The version flag travels as the first loader argument, where LoaderFactoryTexture::create looks
// for it.
IResourcePtr TextureManager::createTextureFromUrl(const std::string& url, bool useVersion) {
  return resourceManager_->createResource(LoaderFactoryTexture::ID, url, {TextureFileArgument{useVersion}});
}

IResourcePtr TextureManager::createTextureFromBinary(const std::string& name, Bytes data) {
  // The bytes are moved into one shared, constant buffer, so copying the loader arguments copies a
  // pointer and not the data.
  return resourceManager_->createResource(LoaderFactoryTextureBinary::ID, name,
                                          {std::make_shared<const Bytes>(std::move(data))});
}

// Without force a registered texture only loses one use and stays until an eviction check takes
// it; with force it is unregistered and disposed at once, whatever its count. For a name that is
// not registered, the first queued request with that name is dropped.
void TextureManager::removeTexture(const std::string& name, bool force) {
  // A pending creation of the name is cancelled for all its requesters; they are told once the
  // registry is consistent, so one that asks again starts afresh.
  std::vector<Callback> cancelled = takeWaiting(name);
  if (auto* item = listTexture_.find(name)) {
    if (!force) {
      --(*item)->useTexture;
    } else {
      // Removing the map entry releases the map's reference, so this copy keeps the item alive
      // until its texture is disposed.
      const std::shared_ptr<TextureItem> held = *item;
      sizeTexture_ -= held->size;
      listTexture_.remove(name);
      held->texture->dispose();
    }
  } else {
    const auto queued = std::find_if(listCreateTexture_.begin(), listCreateTexture_.end(),
                                     [&](const auto& request) { return request->nameTexture == name; });
    if (queued != listCreateTexture_.end()) listCreateTexture_.erase(queued);
  }
  // Runs last because a callback may call back into the manager.
  for (const auto& callback : cancelled) callback(false);
}

bool TextureManager::isTextureAtlas(const std::string& name) const { return listTextureAtlas_.has(name); }

void TextureManager::addTextureAtlas(const std::string& name, TextureAtlasPtr atlas, int priority, bool atf) {
  if (!atlas || !atlas->texture()) return;
  if (listTextureAtlas_.has(name)) {
    ErrorLog::add("this texture is already loaded");
    return;
  }
  // Refers to the atlas's texture, so the size has to be worked out before the atlas is moved away
  // below.
  const auto& texture = atlas->texture();
  const std::int64_t size = static_cast<std::int64_t>(texture->nativeWidth()) * texture->nativeHeight() *
                            (atf ? SIZE_TEXTURE_ATF : SIZE_TEXTURE_NOT_ATF);
  // try_emplace leaves an existing mapping alone: if atlases A and B both contain "icon", and A
  // was added first, "icon" keeps leading to A. The names must be read before the atlas is moved
  // into its item.
  for (const auto& subName : atlas->getNames()) atlasNameByTextureName_.try_emplace(subName, name);
  listTextureAtlas_.put(name, std::make_shared<TextureAtlasItem>(std::move(atlas), priority, atf, size));
  sizeTexture_ += size;
  if (sizeTexture_ > maxGpuMemorySize_) armCheckRemove();
}

// The XML path is passed as the first loader argument, which LoaderFactoryTextureAtlas reads back
// as text.
IResourcePtr TextureManager::createTextureAtlasFromUrl(const std::string& textureUrl, const std::string& xmlUrl) {
  return resourceManager_->createResource(LoaderFactoryTextureAtlas::ID, textureUrl, {xmlUrl});
}

TextureAtlasPtr TextureManager::getTextureAtlas(const std::string& name) {
  auto* item = listTextureAtlas_.find(name);
  if (!item) {
    ErrorLog::add("atlas not found, name = " + name);
    return nullptr;
  }
  // Counts a use of the whole atlas; removeTextureAtlas lowers it again. Fetching a single region
  // through getTextureInAtlas does not count.
  ++(*item)->useTexture;
  return (*item)->atlas;
}

void TextureManager::removeTextureAtlas(const std::string& name, bool force) {
  auto* found = listTextureAtlas_.find(name);
  if (!found) return;
  // A copy of the pointer, because disposeAtlasEntry removes the map's own reference while the
  // item is still needed.
  const std::shared_ptr<TextureAtlasItem> item = *found;
  for (const auto& subName : item->atlas->getNames()) {
    const auto mapped = atlasNameByTextureName_.find(subName);
    // Only mappings that lead to this atlas are erased; a name claimed earlier by another atlas
    // keeps its owner.
    if (mapped != atlasNameByTextureName_.end() && mapped->second == name) atlasNameByTextureName_.erase(mapped);
  }
  --item->useTexture;
  if (!force) return;
  sizeTexture_ -= item->size;
  disposeAtlasEntry(name, *item);
}

// Shared end of forced removal and eviction. The caller must hold its own reference to the item,
// since removal from the map drops the map's, and must already have subtracted the item's size
// from the total.
void TextureManager::disposeAtlasEntry(const std::string& name, TextureAtlasItem& item) {
  dropCachedLists(name);
  listTextureAtlas_.remove(name);
  item.atlas->dispose();
}

// Erases every cached prefix list to which the atlas contributed, so a later getTextures call
// cannot return regions of an atlas that is gone. Lists built from other atlases stay.
void TextureManager::dropCachedLists(const std::string& atlasName) {
  std::erase_if(listCachedTextures_,
                [&](const auto& entry) { return entry.second.textureAtlasNames.contains(atlasName); });
}

// Answers from the cache when the prefix was asked for before, in which case result is not filled;
// the returned list is the answer either way. Otherwise it gathers matches from the atlases and
// remembers which of them contributed, so that dropCachedLists can find the record.
SharedTextureList TextureManager::getTextures(const std::string& prefix, TextureList& result) {
  if (const auto cached = listCachedTextures_.find(prefix); cached != listCachedTextures_.end())
    return cached->second.cachedTextures;
  std::set<std::string> contributors;
  // Atlas by atlas, in the order they were registered; each atlas's regions in name order.
  for (std::size_t i = 0; i < listTextureAtlas_.getKeysCount(); ++i) {
    const std::size_t before = result.size();
    listTextureAtlas_.getValueAt(i)->atlas->getTextures(prefix, result);
    // Growth of the result shows that the atlas had a match: from 4 to 7 entries it is a
    // contributor, from 7 to 7 it is not.
    if (result.size() > before) contributors.insert(listTextureAtlas_.getKeyAt(i));
  }
  auto list = std::make_shared<const TextureList>(result);
  // A prefix without matches is not cached, so the next call searches again and can find an atlas
  // added in the meantime.
  if (!contributors.empty()) listCachedTextures_[prefix] = CachedTexturesObject{std::move(contributors), list};
  return list;
}

// The lookup takes two steps, from region name to atlas name and then to the atlas. The second can
// fail because a mapping may outlast an evicted atlas; either miss gives null without a log entry.
display::TexturePtr TextureManager::getTextureInAtlas(const std::string& name) const {
  const auto mapped = atlasNameByTextureName_.find(name);
  if (mapped == atlasNameByTextureName_.end()) return nullptr;
  const auto* item = listTextureAtlas_.find(mapped->second);
  if (!item) return nullptr;
  return (*item)->atlas->getTexture(name);
}

// Pausing stops the timer but keeps the queue and its waiters. Resuming starts a timer only if
// none is running, so a running interval is not restarted; with an empty queue the first tick ends
// it.
void TextureManager::pauseCreateTextures(bool pause) {
  pauseCreateTextures_ = pause;
  if (pause) {
    stopCreateTimer();
  } else if (!timerCreateTexture_) {
    startCreateTimer();
  }
}

// Plain textures are searched before atlases, so a name used for both reports the texture's count.
// Zero means either an unused entry or an unknown name.
int TextureManager::useCount(const std::string& name) const {
  if (const auto* item = listTexture_.find(name)) return (*item)->useTexture;
  if (const auto* item = listTextureAtlas_.find(name)) return (*item)->useTexture;
  return 0;
}

BitmapPtr TextureManager::queuedBitmap(const std::string& name) const {
  for (const auto& request : listCreateTexture_) {
    if (request->nameTexture != name) continue;
    // A request of that name that carries something other than a bitmap, such as ATF bytes, is
    // passed over and the search goes on.
    if (const auto* bitmap = std::get_if<BitmapPtr>(&request->data)) return *bitmap;
  }
  return nullptr;
}

std::string TextureManager::restoreXmlPath(const std::string& imagePath) {
  // "ui/hero.2x.png" becomes "ui/hero.xml". Without a dot, find returns npos and substr keeps the
  // whole path, so "ui/hero" gives the same result.
  return imagePath.substr(0, imagePath.find('.')) + ".xml";
}

// --- creation -------------------------------------------------------------------------------------

bool TextureManager::entryExists(const TextureCreateData& request) const {
  return request.isAtlas ? listTextureAtlas_.has(request.nameTexture) : listTexture_.has(request.nameTexture);
}

// The list leaves the map before any callback runs. A callback that requests the same name
// therefore starts a new list instead of changing the one being walked.
std::vector<TextureManager::Callback> TextureManager::takeWaiting(const std::string& name) {
  const auto waiting = listLoadCreateTexture_.find(name);
  if (waiting == listLoadCreateTexture_.end()) return {};
  std::vector<Callback> callbacks = std::move(waiting->second);
  listLoadCreateTexture_.erase(waiting);
  return callbacks;
}

void TextureManager::finishWaiting(const std::string& name, bool created) {
  for (const auto& callback : takeWaiting(name)) callback(created);
}

// Entry point for the loaders. An existing entry answers at once, before this call returns; a name
// already in progress only gains a waiter; otherwise a request is queued for onCreateTick.
void TextureManager::createTexture(const std::string& nameTexture, bool isAtlas, TextureCreateData::Data data,
                                   std::optional<std::string> config, int priority, Callback callback) {
  const bool exists = isAtlas ? listTextureAtlas_.has(nameTexture) : listTexture_.has(nameTexture);
  if (exists) {
    if (callback) callback(true);
    finishWaiting(nameTexture, true);
    return;
  }
  if (auto waiting = listLoadCreateTexture_.find(nameTexture); waiting != listLoadCreateTexture_.end()) {
    // One creation serves every request of a name, whatever its kind or priority.
    if (callback) waiting->second.push_back(std::move(callback));
    return;
  }
  // The list is created even when there is no callback, because its presence in the map marks the
  // name as in progress and keeps a second request from being queued.
  auto& waiting = listLoadCreateTexture_[nameTexture];
  if (callback) waiting.push_back(std::move(callback));
  stopCreateTimer();
  auto request =
      std::make_shared<TextureCreateData>(nameTexture, isAtlas, std::move(data), std::move(config), priority);
  // High priority goes to the front, so the newest such request is served first: medium M, then
  // high A, then high B are created in the order B, A, M. Low and medium are treated alike, in
  // order of arrival.
  if (priority == PRIORITY_HIGH) {
    listCreateTexture_.push_front(std::move(request));
  } else {
    listCreateTexture_.push_back(std::move(request));
  }
  // Also while paused: the first tick then stops it again.
  startCreateTimer();
}

void TextureManager::startCreateTimer() {
  // Any running timer is replaced, so the interval starts over: with 16 ms, a request arriving 10
  // ms after the last start moves the next tick to about 26 ms.
  stopCreateTimer();
  timerCreateTexture_ = platform::Timer::create(intervalCreateTextureMS_, 0);
  // The listener is bound through a weak pointer, so a running timer does not keep the manager
  // alive.
  onCreateTick_ = platform::ScopedListener(
      timerCreateTexture_, platform::Timer::TIMER,
      platform::makeOwnedListener(weak_from_this(), [](TextureManager& self) { self.onCreateTick(); }));
  timerCreateTexture_->start();
}

// Also works when no timer exists. The null pointer left behind is what isCreating and
// pauseCreateTextures test.
void TextureManager::stopCreateTimer() {
  if (timerCreateTexture_) timerCreateTexture_->stop();
  onCreateTick_.reset();
  timerCreateTexture_.reset();
}

// Handles one request per tick, which spreads uploads over time. A tick that finds the manager
// paused or the queue empty stops the timer.
void TextureManager::onCreateTick() {
  if (pauseCreateTextures_ || listCreateTexture_.empty()) {
    stopCreateTimer();
    return;
  }
  // Held locally because the request leaves the queue before its callbacks run, and they may
  // change the queue.
  const std::shared_ptr<TextureCreateData> request = listCreateTexture_.front();
  listCreateTexture_.pop_front();
  // The name may have been registered while the request waited, for example by addTexture; its
  // waiters then get success without a second upload.
  if (entryExists(*request)) {
    finishWaiting(request->nameTexture, true);
    return;
  }
  display::TexturePtr texture;
  try {
    if (request->atf) {
      const auto* bytes = std::get_if<Bytes>(&request->data);
      texture = AdvancedTexture::fromAtfData(bytes ? *bytes : Bytes{});
    } else {
      const auto* bitmap = std::get_if<BitmapPtr>(&request->data);
      // Thrown to share the failure path below with errors from the upload itself.
      if (!bitmap || !*bitmap) throw std::invalid_argument("no decoded picture for " + request->nameTexture);
      texture = AdvancedTexture::fromBitmapData(**bitmap);
      // Only textures made from bitmaps get a hook here; the ATF branch sets none.
      setRestoreHook(texture, request->nameTexture, request->isAtlas);
    }
  } catch (const std::exception&) {
    // Also covers a failure in setRestoreHook, after the texture was already made.
    texture.reset();
  }
  // Pixels are on the GPU, or the creation failed: the bitmap is not needed any more.
  request->data = std::monostate{};
  if (!texture) {
    ErrorLog::add("error create texture");
    finishWaiting(request->nameTexture, false);
    return;
  }
  applayCreateTexture(texture, *request);
}

void TextureManager::setRestoreHook(const display::TexturePtr& texture, const std::string& name, bool isAtlas) {
  // The hook holds neither the texture nor the resource manager: the texture owns the hook.
  const std::weak_ptr<IResourceManager> resources = resourceManagerWeak_;
  if (isAtlas) {
    texture->setOnRestore([resources, name] {
      // If the resource manager is gone by then, the lock fails and the restore does nothing. The
      // texture name serves as the image path of the restore resource.
      if (auto manager = resources.lock())
        manager->createResource(RestoreLoaderFactoryTextureAtlas::ID, name, {restoreXmlPath(name)})->load();
    });
  } else {
    texture->setOnRestore([resources, name] {
      if (auto manager = resources.lock()) manager->createResource(RestoreLoaderFactoryTexture::ID, name)->load();
    });
  }
}

void TextureManager::applayCreateTexture(const display::TexturePtr& texture, TextureCreateData& dataTexture) {
  const std::string name = dataTexture.nameTexture;
  // Checked again here because loaders can also call this directly through TextureManagerAccess.
  // If the entry already exists, the new texture is disposed and the waiters are still told true,
  // since the name is available.
  if (!entryExists(dataTexture)) {
    if (dataTexture.isAtlas) {
      TextureAtlasPtr atlas;
      try {
        atlas = std::make_shared<display::TextureAtlas>(texture, dataTexture.config.value_or(std::string()));
      } catch (const std::exception&) {
        // A description that does not parse: nothing is registered and the GPU texture goes.
        texture->dispose();
        ErrorLog::add("error create texture");
        finishWaiting(name, false);
        return;
      }
      addTextureAtlas(name, std::move(atlas), dataTexture.priority, dataTexture.atf);
    } else {
      addTexture(name, texture, dataTexture.priority, dataTexture.atf);
    }
  } else {
    texture->dispose();
  }
  // Comes after registration, so a callback can fetch the entry by name straight away.
  finishWaiting(name, true);
}

// --- eviction -------------------------------------------------------------------------------------

void TextureManager::armCheckRemove() {
  // A pending check is postponed, not doubled: over-budget additions at 0 and 1500 ms lead to one
  // check at about 3500 ms.
  if (timerCheckRemove_) {
    timerCheckRemove_->reset();
    timerCheckRemove_->start();
    return;
  }
  timerCheckRemove_ = platform::Timer::create(CHECK_REMOVE_DELAY_MS, 1);
  onCheckRemove_ = platform::ScopedListener(
      timerCheckRemove_, platform::Timer::TIMER,
      platform::makeOwnedListener(weak_from_this(), [](TextureManager& self) { self.onCheckRemove(); }));
  timerCheckRemove_->start();
}

// The item itself holds one reference, so a count of 2 or more means somebody else still has the
// texture.
bool TextureManager::isHeldOutside(const TextureItem& item) const { return item.texture.use_count() > 1; }

// An atlas can be in use through the atlas object, a cached list, a single region or its base
// texture, so each is tested. The expected counts depend on exactly who holds references inside
// the manager; a new internal holder must be added here, or atlases would stop being evictable.
bool TextureManager::isHeldOutside(const TextureAtlasItem& item) const {
  if (item.atlas.use_count() > 1) return true;
  const std::string* name = nullptr;
  // The item does not carry its key, so the name is found by comparing addresses.
  for (std::size_t i = 0; i < listTextureAtlas_.getKeysCount(); ++i)
    if (listTextureAtlas_.getValueAt(i).get() == &item) name = &listTextureAtlas_.getKeyAt(i);
  // References from the manager's own frame lists do not count, unless a caller holds the list.
  std::unordered_map<const display::Texture*, long> listed;
  for (const auto& [prefix, record] : listCachedTextures_) {
    if (!name || !record.textureAtlasNames.contains(*name)) continue;
    // The cache record accounts for one reference; a second belongs to a caller of getTextures.
    if (record.cachedTextures.use_count() > 1) return true;
    for (const auto& texture : *record.cachedTextures) ++listed[texture.get()];
  }
  // The number of names also gives the limit for the base texture below: with 8 regions, 9
  // references are the atlas's own and a tenth comes from outside.
  const auto names = item.atlas->getNames();
  for (const auto& subName : names) {
    const display::TexturePtr region = item.atlas->getTexture(subName);
    // The atlas's own table, the copy just taken and the frame lists.
    if (region.use_count() > 2 + listed[region.get()]) return true;
  }
  // The atlas holds its texture once and every region holds it as its parent.
  return item.atlas->texture().use_count() > static_cast<long>(1 + names.size());
}

void TextureManager::onCheckRemove() {
  // The timer is dropped first, so the next over-budget addition arms a fresh one. The check does
  // not re-arm itself.
  onCheckRemove_.reset();
  timerCheckRemove_.reset();
  bool removed = false;
  for (int priority = PRIORITY_LOW; priority <= PRIORITY_HIGH; ++priority) {
    // Names are collected before anything is removed, because removal would shift the indexes this
    // loop relies on.
    std::vector<std::string> textures;
    for (std::size_t i = 0; i < listTexture_.getKeysCount(); ++i) {
      const auto& item = *listTexture_.getValueAt(i);
      if (item.useTexture <= 0 && item.priority == priority && !isHeldOutside(item))
        textures.push_back(listTexture_.getKeyAt(i));
    }
    for (const auto& name : textures) {
      // Keeps the item alive after its map entry is removed, until the texture is disposed.
      const std::shared_ptr<TextureItem> item = *listTexture_.find(name);
      sizeTexture_ -= item->size;
      listTexture_.remove(name);
      item->texture->dispose();
      removed = true;
    }
    std::vector<std::string> atlases;
    for (std::size_t i = 0; i < listTextureAtlas_.getKeysCount(); ++i) {
      const auto& item = *listTextureAtlas_.getValueAt(i);
      if (item.useTexture <= 0 && item.priority == priority && !isHeldOutside(item))
        atlases.push_back(listTextureAtlas_.getKeyAt(i));
    }
    for (const auto& name : atlases) {
      const std::shared_ptr<TextureAtlasItem> item = *listTextureAtlas_.find(name);
      sizeTexture_ -= item->size;
      // Its sub-texture names stay mapped: they give null until an atlas of that name comes again.
      disposeAtlasEntry(name, *item);
      removed = true;
    }
    // Tested only after a whole priority level. With a budget of 64 MB and 70 in use, freeing 4 at
    // low priority leaves 66 and medium follows; freeing 3 more leaves 63 and high priority is
    // spared.
    if (removed && sizeTexture_ < maxGpuMemorySize_) return;
  }
}

}  // namespace zandle::core::assets
