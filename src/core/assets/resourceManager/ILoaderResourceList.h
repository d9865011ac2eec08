#pragma once

#include <string>

#include "core/assets/resourceManager/IResourceFactory.h"
#include "platform/EventDispatcher.h"

namespace zandle::core::assets {

// Resources gathered through the manager and waited for together; it starts nothing itself.
class ILoaderResourceList : public platform::EventDispatcher {
 public:
  virtual void addStringFile(const std::string& path) = 0;
  virtual void addImageFile(const std::string& path) = 0;
  virtual void addBinaryFile(const std::string& path) = 0;
  virtual void addResource(const std::string& id, const std::string& path, LoaderArgs args = {}) = 0;
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  virtual IResourcePtr getResource(const std::string& path) const = 0;
};

}  // namespace zandle::core::assets
