/*
 * Shared base for loaders: a subclass must override `load`, which throws here, and finish through
 * `loadComplete` or `loadError`. Only success sets progress to 1; failure leaves it unchanged.
 */
#include "core/assets/resourceManager/Loader.h"

#include <stdexcept>

namespace zandle::core::assets {

Loader::Loader(IFileManager* fileManager, std::string resourceId, std::string path)
    : _fileManager(fileManager), _resourceId(std::move(resourceId)), _path(std::move(path)) {}

void Loader::load() { throw std::logic_error("Error: must be overridden"); }

void Loader::loadComplete() {
  _progress = 1;
  dispatchEventType(COMPLETE_LOAD);
}

void Loader::loadError(const std::string& reason) {
  platform::Event error(ERROR_LOAD, false, reason);
  dispatchEvent(error);
}

}  // namespace zandle::core::assets
