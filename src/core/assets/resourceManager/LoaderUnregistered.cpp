/*
 * Reports a missing factory through the usual error path, by a posted task instead of a direct
 * call.
 */
#include "core/assets/resourceManager/LoaderUnregistered.h"

#include "platform/Runtime.h"

namespace zandle::core::assets {

LoaderUnregistered::LoaderUnregistered(std::string resourceId, std::string path)
    : Loader(nullptr, std::move(resourceId), std::move(path)) {}

void LoaderUnregistered::load() {
  std::weak_ptr<EventDispatcher> weak = weak_from_this();
  // The task holds a weak pointer, so a loader released before it runs reports nothing.
  platform::Runtime::current().deferred().post(weak, [weak] {
    if (auto self = std::static_pointer_cast<LoaderUnregistered>(weak.lock()))
      self->loadError("type factoryLoader not registered: " + self->_resourceId);
  });
}

}  // namespace zandle::core::assets
