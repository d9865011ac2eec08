/*
 * Creates resources and limits how many load at once. Each create call picks a loader factory by
 * id, and queue wraps the loader in a resource and puts it in loading_ or, when that is full, in
 * pending_. Nothing starts until initiateQueueLoading; from then on each finished resource gives
 * its slot to the oldest pending one, which starts at once. Call initialize before creating the
 * built-in kinds.
 */
#include "core/assets/resourceManager/ResourceManager.h"

#include <algorithm>

#include "core/assets/resourceManager/LoaderFactoryBinary.h"
#include "core/assets/resourceManager/LoaderFactoryImage.h"
#include "core/assets/resourceManager/LoaderFactoryString.h"
#include "core/assets/resourceManager/LoaderResourceList.h"
#include "core/assets/resourceManager/LoaderUnregistered.h"
#include "core/assets/resourceManager/Resource.h"
#include "core/assets/resourceManager/ResourceFactoryBinary.h"
#include "core/assets/resourceManager/ResourceFactoryImage.h"
#include "core/assets/resourceManager/ResourceFactoryString.h"
#include "core/common/ErrorLog.h"

namespace zandle::core::assets {

ResourceManager::ResourceManager(IFileManager& fileManager) : fileManager_(fileManager) {}

ResourceManager::~ResourceManager() { destroy(); }

void ResourceManager::initialize() {
  // Clears earlier queues and registrations, so a repeated call begins from the three built-in
  // factories alone.
  destroy();
  registeredFactory(LoaderFactoryString::ID, std::make_shared<LoaderFactoryString>(&fileManager_),
                    std::make_shared<ResourceFactoryString>());
  registeredFactory(LoaderFactoryImage::ID, std::make_shared<LoaderFactoryImage>(&fileManager_),
                    std::make_shared<ResourceFactoryImage>());
  registeredFactory(LoaderFactoryBinary::ID, std::make_shared<LoaderFactoryBinary>(&fileManager_),
                    std::make_shared<ResourceFactoryBinary>());
}

void ResourceManager::destroy() {
  // Resources still queued may finish later; they must not call back into a dropped manager.
  watches_.clear();
  loading_.clear();
  pending_.clear();
  loaderFactories_.clear();
  resourceFactories_.clear();
}

// Registering an id again replaces both factories. A null resource factory is allowed: queue then
// uses baseFactory_.
void ResourceManager::registeredFactory(const std::string& id, std::shared_ptr<ILoaderFactory> loaderFactory,
                                        std::shared_ptr<IResourceFactory> resourceFactory) {
  loaderFactories_[id] = std::move(loaderFactory);
  resourceFactories_[id] = std::move(resourceFactory);
}

IResourcePtr ResourceManager::createStringFile(const std::string& path) {
  // at() throws std::out_of_range when the id is absent, as it is before initialize and after
  // destroy.
  return queue(loaderFactories_.at(LoaderFactoryString::ID)->create(LoaderFactoryString::ID, path));
}

IResourcePtr ResourceManager::createImageFile(const std::string& path, bool useVersion) {
  auto factory = loaderFactories_.at(LoaderFactoryImage::ID);
  // Without the unversioned interface the flag has no effect and the ordinary create below is
  // used.
  if (auto* unversioned = dynamic_cast<IUnversionedLoaderFactory*>(factory.get()); unversioned && !useVersion)
    return queue(unversioned->createUnversioned(LoaderFactoryImage::ID, path));
  return queue(factory->create(LoaderFactoryImage::ID, path));
}

IResourcePtr ResourceManager::createBinaryFile(const std::string& path) {
  return queue(loaderFactories_.at(LoaderFactoryBinary::ID)->create(LoaderFactoryBinary::ID, path));
}

IResourcePtr ResourceManager::createResource(const std::string& id, const std::string& path, LoaderArgs args) {
  const auto factory = loaderFactories_.find(id);
  // An id registered with a null factory is treated like an unknown one.
  if (factory == loaderFactories_.end() || !factory->second) {
    ErrorLog::add("type factoryLoader not registered");
    return queue(std::make_shared<LoaderUnregistered>(id, path));
  }
  // A request equal in id and path to one still queued shares its resource; the arguments are not
  // compared. Finished resources have left both queues, so asking again creates a new one. The
  // null test covers slots emptied during a start pass.
  auto equal = [&](const IResourcePtr& queued) {
    return queued && queued->path() == path && queued->resourceId() == id;
  };
  if (auto found = std::find_if(loading_.begin(), loading_.end(), equal); found != loading_.end()) return *found;
  if (auto found = std::find_if(pending_.begin(), pending_.end(), equal); found != pending_.end()) return *found;
  return queue(factory->second->create(id, path, args));
}

std::shared_ptr<ILoaderResourceList> ResourceManager::createResourceList() {
  return std::make_shared<LoaderResourceList>(*this);
}

IResourcePtr ResourceManager::queue(const ILoaderPtr& loader) {
  // The loader's resource id is the key here, so a loader must report the id its factories were
  // registered under.
  const auto factory = resourceFactories_.find(loader->resourceId());
  IResourcePtr resource = factory != resourceFactories_.end() && factory->second ? factory->second->create(loader)
                                                                                 : baseFactory_.create(loader);
  // Unloading is watched from the start, since a pending resource can be unloaded too; its end is
  // watched only once it holds a loading slot.
  watches_[resource.get()].unload = platform::ScopedListener(
      resource, Resource::UNLOAD, platform::makeListener([this](platform::Event& event) { handleUnload(event); }));
  // With 12 resources queued and none finished, the first 10 go to loading_ and the last 2 to
  // pending_.
  if (loadingCount() < MAX_LOADING_QUEUE) {
    loading_.push_back(resource);
    listenForEnd(resource);
  } else {
    pending_.push_back(resource);
  }
  return resource;
}

// Skips emptied slots, so a slot freed in the middle of a start pass can be used again before
// compact runs.
std::size_t ResourceManager::loadingCount() const {
  return static_cast<std::size_t>(std::count_if(loading_.begin(), loading_.end(), [](const auto& r) { return r; }));
}

void ResourceManager::listenForEnd(const IResourcePtr& resource) {
  Watch& watch = watches_[resource.get()];
  watch.complete =
      platform::ScopedListener(resource, platform::Event::COMPLETE,
                               platform::makeListener([this](platform::Event& event) { handleFinished(event); }));
  watch.error =
      platform::ScopedListener(resource, platform::Event::ERROR,
                               platform::makeListener([this](platform::Event& event) { handleFinished(event); }));
}

void ResourceManager::stopListening(IResource& resource) { watches_.erase(&resource); }

void ResourceManager::initiateQueueLoading() {
  // While this is above zero, removeFromLoading empties slots instead of erasing them, so the
  // indexes below stay valid. It is a counter because a handler may start a nested pass.
  ++startPasses_;
  const std::size_t length = loading_.size();
  // The length is fixed beforehand, so entries appended during the pass are not visited;
  // handleFinished starts the ones it moves in. The second test stops the loop if destroy clears
  // the list meanwhile.
  for (std::size_t i = 0; i < length && i < loading_.size(); ++i) {
    // Hold the resource: its own events may empty its slot.
    if (IResourcePtr resource = loading_[i]) resource->load();
  }
  // Only the outermost pass compacts, as an outer loop still relies on its indexes.
  if (--startPasses_ == 0) compact();
}

void ResourceManager::compact() {
  loading_.erase(std::remove(loading_.begin(), loading_.end(), nullptr), loading_.end());
}

bool ResourceManager::removeFromLoading(const IResource* resource) {
  const auto slot = std::find_if(loading_.begin(), loading_.end(), [&](const auto& r) { return r.get() == resource; });
  if (slot == loading_.end()) return false;
  if (startPasses_ > 0) {
    slot->reset();
  } else {
    loading_.erase(slot);
  }
  return true;
}

void ResourceManager::handleFinished(platform::Event& event) {
  auto* resource = dynamic_cast<IResource*>(event.target());
  if (!resource) return;
  // Erasing the watch drops all three listeners, so a resource that has finished no longer reports
  // a later unload here.
  stopListening(*resource);
  // A resource without a loading slot frees none, so no pending one may take its place.
  if (!removeFromLoading(resource)) return;
  if (pending_.empty()) return;
  IResourcePtr next = pending_.front();
  pending_.pop_front();
  loading_.push_back(next);
  // Listening comes before load because the resource may finish inside that call and re-enter this
  // method; by then it is already out of pending_ and in loading_.
  listenForEnd(next);
  next->load();
}

void ResourceManager::handleUnload(platform::Event& event) {
  auto* resource = dynamic_cast<IResource*>(event.target());
  if (!resource) return;
  stopListening(*resource);
  if (removeFromLoading(resource)) return;
  // Not in a loading slot, so it may still be waiting; removing it keeps it from being started
  // later.
  const auto slot = std::find_if(pending_.begin(), pending_.end(), [&](const auto& r) { return r.get() == resource; });
  if (slot != pending_.end()) pending_.erase(slot);
}

}  // namespace zandle::core::assets
