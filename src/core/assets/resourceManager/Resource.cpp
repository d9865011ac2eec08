/*
 * Turns a loader's outcome into resource events and remembers it. A resource goes from idle to
 * started to loaded, where loaded covers success and failure, and unload takes it back to idle so
 * that it can load again.
 */
#include "core/assets/resourceManager/Resource.h"

#include "core/assets/resourceManager/Loader.h"

namespace zandle::core::assets {

Resource::Resource(ILoaderPtr loader) : _loader(std::move(loader)) {}

Resource::~Resource() { stopListening(); }

void Resource::stopListening() {
  complete_.reset();
  error_.reset();
}

void Resource::load() {
  // A load already under way is left to finish; its listeners will report.
  if (started_ && !loaded_) return;
  if (loaded_) {
    platform::Event outcome(failed_ ? platform::Event::ERROR : platform::Event::COMPLETE, false, reason_);
    dispatchEvent(outcome);
    return;
  }
  started_ = true;
  const auto self = platform::weakSelf(*this);
  complete_ = platform::ScopedListener(
      _loader, Loader::COMPLETE_LOAD,
      platform::makeOwnedListener(self, [](Resource& resource) { resource.finish(false, {}); }));
  error_ = platform::ScopedListener(_loader, Loader::ERROR_LOAD,
                                    platform::makeOwnedListener(self, [](Resource& resource, platform::Event& event) {
                                      resource.finish(true, event.data());
                                    }));
  _loader->load();
}

void Resource::finish(bool failed, const std::any& reason) {
  stopListening();
  // The state is stored before the event goes out, so a handler that calls isLoaded or load sees
  // the finished resource.
  loaded_ = true;
  failed_ = failed;
  reason_ = reason;
  platform::Event outcome(failed ? platform::Event::ERROR : platform::Event::COMPLETE, false, reason);
  dispatchEvent(outcome);
}

void Resource::unload() {
  // Listening stops before the loader is destroyed, so nothing it sends then can reach finish.
  stopListening();
  _loader->destroy();
  started_ = loaded_ = failed_ = false;
  reason_.reset();
  dispatchEventType(UNLOAD);
}

}  // namespace zandle::core::assets
