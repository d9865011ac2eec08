/*
 * Loads a group of resources and reports one combined outcome. `load` first registers on every
 * unloaded member, then starts the files itself and leaves the rest to the manager's queue. Each
 * member's report goes through `handleFinished`, which counts it and, after the last, sends the
 * batch's own event. `waiting_` holds the members still to report, and `watches_` holds their
 * listeners.
 */
#include "core/assets/resourceManager/BatchResourceLoader.h"

#include <algorithm>

#include "core/assets/fileManager/IFile.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/common/ErrorLog.h"

namespace zandle::core::assets {

BatchResourceLoader::BatchResourceLoader(IResourceManager& resourceManager) : resourceManager_(resourceManager) {}

BatchResourceLoader::~BatchResourceLoader() { stopListeningAll(); }

// Null is ignored, and a path may appear once across both lists. Members are refused during
// loading because `count_` is the total that `handleFinished` compares against.
void BatchResourceLoader::add(const IResourcePtr& resource) {
  if (!resource) return;
  const std::string path = resource->path();
  if (find(files_, path) || find(resources_, path)) {
    ErrorLog::add("The file has already been added");
    return;
  }
  if (loading_) {
    ErrorLog::add("The loading process is not completed");
    return;
  }
  ++count_;
  (dynamic_cast<IFile*>(resource.get()) ? files_ : resources_).push_back({path, resource});
}

bool BatchResourceLoader::allLoaded() const {
  auto loaded = [](const Members& members) {
    return std::all_of(members.begin(), members.end(), [](const Member& m) { return m.resource->isLoaded(); });
  };
  return loaded(files_) && loaded(resources_);
}

void BatchResourceLoader::load() {
  // An empty batch passes too, as `all_of` is true for an empty range.
  if (allLoaded()) {
    completed_ = true;
    dispatchEventType(platform::Event::COMPLETE);
    return;
  }
  if (loading_) return;
  loading_ = true;
  completed_ = false;
  finished_ = 0;
  failed_.reset();
  // Copies: a member's report may come inside its own `load`.
  const Members files = files_;
  const Members resources = resources_;
  // Every listener is in place before the first `load` call. Otherwise a member reporting at once
  // could empty `waiting_` and end the batch while others were still unregistered.
  for (const auto* members : {&files, &resources}) {
    for (const auto& member : *members) {
      if (member.resource->isLoaded()) {
        ++finished_;
      } else {
        listen(member.resource);
      }
    }
  }
  // Checked again because loading one file may already have brought in another.
  for (const auto& member : files)
    if (!member.resource->isLoaded()) member.resource->load();
  // The queue starts the other resources.
  resourceManager_.initiateQueueLoading();
}

void BatchResourceLoader::listen(const IResourcePtr& member) {
  // The handlers get a weak reference, so listeners stored in this object do not keep it alive.
  const auto self = platform::weakSelf(*this);
  Watch& watch = watches_[member.get()];
  watch.complete = platform::ScopedListener(member, platform::Event::COMPLETE,
                                            platform::makeOwnedListener(self, &BatchResourceLoader::handleFinished));
  watch.error = platform::ScopedListener(member, platform::Event::ERROR,
                                         platform::makeOwnedListener(self, &BatchResourceLoader::handleFinished));
  waiting_.push_back(member.get());
}

void BatchResourceLoader::stopListening(IResource& member) { watches_.erase(&member); }

void BatchResourceLoader::stopListeningAll() {
  watches_.clear();
  waiting_.clear();
}

void BatchResourceLoader::handleFinished(platform::Event& event) {
  auto* member = dynamic_cast<IResource*>(event.target());
  const auto at = std::find(waiting_.begin(), waiting_.end(), member);
  // A member leaves `waiting_` with its first report, so a repeated or foreign event is not
  // counted twice.
  if (at == waiting_.end()) return;
  waiting_.erase(at);
  stopListening(*member);
  ++finished_;
  if (event.type() == platform::Event::ERROR) {
    if (!failed_) failed_.emplace();
    // Looks up the shared pointer, since the event gives only a raw one and the failed list must
    // own its members.
    if (auto held = holderOf(member)) failed_->push_back(held);
  }
  // With three members, one already loaded, `finished_` starts at 1. The first report makes it 2
  // and returns here; the second makes it 3 with nothing waiting, and the batch reports.
  if (finished_ < count_ || !waiting_.empty()) return;

  stopListeningAll();
  loading_ = false;
  if (failed_) {
    platform::Event error(platform::Event::ERROR, false, event.data());
    dispatchEvent(error);
  } else {
    dispatchEventType(platform::Event::COMPLETE);
    completed_ = true;
  }
  finished_ = 0;
}

// Counts whole members, failed ones included: one finished of four gives 0.25. The zero check
// avoids dividing by zero for an empty batch.
double BatchResourceLoader::progress() const {
  if (completed_) return 1;
  if (count_ == 0) return 0;
  return static_cast<double>(finished_) / static_cast<double>(count_);
}

bool BatchResourceLoader::isLoaded() const { return !destroyed_ && allLoaded(); }

void BatchResourceLoader::destroy() {
  // Listeners go first, so nothing sent during unloading reaches `handleFinished`. The lists are
  // moved to locals, so code run by `unload` cannot alter the ones being walked.
  stopListeningAll();
  const Members files = std::move(files_);
  const Members resources = std::move(resources_);
  for (const auto& member : files) member.resource->unload();
  for (const auto& member : resources) member.resource->unload();
  files_.clear();
  resources_.clear();
  count_ = 0;
  loading_ = false;
  destroyed_ = true;
}

IResourcePtr BatchResourceLoader::getResourceLoadeded(const std::string& path) const {
  if (const auto* found = find(files_, path)) return found->resource;
  if (const auto* found = find(resources_, path)) return found->resource;
  return nullptr;
}

// The pointer refers into the vector and is good only until that list changes; callers here use it
// at once.
const BatchResourceLoader::Member* BatchResourceLoader::find(const Members& members, const std::string& path) {
  const auto found = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.path == path; });
  return found == members.end() ? nullptr : &*found;
}

IResourcePtr BatchResourceLoader::holderOf(const IResource* member) const {
  for (const auto* members : {&files_, &resources_})
    for (const auto& held : *members)
      if (held.resource.get() == member) return held.resource;
  return nullptr;
}

}  // namespace zandle::core::assets
