/*
 * Waits for a group of resources and reports one outcome for them all. The add methods have the
 * resource manager create and queue each resource; load here only listens, and the resources are
 * started elsewhere, as by ResourceManager::initiateQueueLoading. The first error ends the wait
 * for the whole group.
 */
#include "core/assets/resourceManager/LoaderResourceList.h"

#include <algorithm>

#include "core/assets/resourceManager/IResourceManager.h"
#include "core/common/ErrorLog.h"

namespace zandle::core::assets {

LoaderResourceList::LoaderResourceList(IResourceManager& resourceManager) : resourceManager_(resourceManager) {}

LoaderResourceList::~LoaderResourceList() { stopListening(); }

void LoaderResourceList::addStringFile(const std::string& path) {
  resources_.push_back(resourceManager_.createStringFile(path));
}
void LoaderResourceList::addImageFile(const std::string& path) {
  resources_.push_back(resourceManager_.createImageFile(path));
}
void LoaderResourceList::addBinaryFile(const std::string& path) {
  resources_.push_back(resourceManager_.createBinaryFile(path));
}
void LoaderResourceList::addResource(const std::string& id, const std::string& path, LoaderArgs args) {
  // The factory receives one list holding the list of extra arguments.
  resources_.push_back(resourceManager_.createResource(id, path, LoaderArgs{std::any(std::move(args))}));
}

bool LoaderResourceList::isLoaded() const {
  // Needed because handleError empties the list, and all_of over an empty list is true.
  if (failed_) return false;
  return std::all_of(resources_.begin(), resources_.end(), [](const auto& r) { return r->isLoaded(); });
}

void LoaderResourceList::load() {
  // Works once per list. Add resources before this call: later ones count in isLoaded but get no
  // listeners.
  if (loadCalled_) return;
  loadCalled_ = true;
  // An empty list passes this test too, so it completes at once.
  if (isLoaded()) {
    dispatchEventType(platform::Event::COMPLETE);
    return;
  }
  const auto self = platform::weakSelf(*this);
  for (const auto& resource : resources_) {
    listeners_.emplace_back(resource, platform::Event::COMPLETE,
                            platform::makeOwnedListener(self, &LoaderResourceList::handleComplete));
    listeners_.emplace_back(resource, platform::Event::ERROR,
                            platform::makeOwnedListener(self, &LoaderResourceList::handleError));
  }
}

void LoaderResourceList::handleComplete() {
  // Runs for each resource that completes; with three resources, the first two calls return here
  // and the third reports.
  if (!isLoaded()) return;
  stopListening();
  dispatchEventType(platform::Event::COMPLETE);
}

void LoaderResourceList::handleError(platform::Event& event) {
  // Listeners go first, so the remaining resources can no longer report to this list, and failed_
  // is set before the event, so its handlers see isLoaded() as false.
  stopListening();
  resources_.clear();
  failed_ = true;
  platform::Event error(platform::Event::ERROR, false, event.data());
  dispatchEvent(error);
}

void LoaderResourceList::stopListening() { listeners_.clear(); }

// Returns the first match if several resources share the path; after a failure the list is empty,
// so the result is null.
IResourcePtr LoaderResourceList::getResource(const std::string& path) const {
  const auto found =
      std::find_if(resources_.begin(), resources_.end(), [&](const auto& r) { return r->path() == path; });
  if (found != resources_.end()) return *found;
  ErrorLog::add("this path not founded");
  return nullptr;
}

}  // namespace zandle::core::assets
