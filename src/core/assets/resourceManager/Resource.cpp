#include "core/assets/resourceManager/Resource.h"

#include "core/assets/resourceManager/Loader.h"

namespace zandle::core::assets {

Resource::Resource(ILoaderPtr loader) : _loader(std::move(loader)) {
  onComplete_ = platform::makeListener([this](platform::Event&) { finish(false, {}); });
  onError_ = platform::makeListener([this](platform::Event& event) { finish(true, event.data()); });
}

Resource::~Resource() { stopListening(); }

void Resource::stopListening() {
  _loader->removeEventListener(Loader::COMPLETE_LOAD, onComplete_);
  _loader->removeEventListener(Loader::ERROR_LOAD, onError_);
}

void Resource::load() {
  if (started_ && !loaded_) return;
  if (loaded_) {
    platform::Event outcome(failed_ ? platform::Event::ERROR : platform::Event::COMPLETE, false, reason_);
    dispatchEvent(outcome);
    return;
  }
  started_ = true;
  _loader->addEventListener(Loader::COMPLETE_LOAD, onComplete_);
  _loader->addEventListener(Loader::ERROR_LOAD, onError_);
  _loader->load();
}

void Resource::finish(bool failed, const std::any& reason) {
  stopListening();
  loaded_ = true;
  failed_ = failed;
  reason_ = reason;
  platform::Event outcome(failed ? platform::Event::ERROR : platform::Event::COMPLETE, false, reason);
  dispatchEvent(outcome);
}

void Resource::unload() {
  stopListening();
  _loader->destroy();
  started_ = loaded_ = failed_ = false;
  reason_.reset();
  dispatchEventType(UNLOAD);
}

}  // namespace zandle::core::assets
