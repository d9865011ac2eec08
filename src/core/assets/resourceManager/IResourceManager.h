#pragma once

#include <memory>
#include <string>

#include "core/IService.h"
#include "core/assets/resourceManager/ILoaderFactory.h"
#include "core/assets/resourceManager/ILoaderResourceList.h"
#include "core/assets/resourceManager/IResourceFactory.h"

namespace zandle::core::assets {

// Resources made by loader factories registered under text ids, loaded through a queue of at most
// `MAX_LOADING_QUEUE` at a time.
class IResourceManager : public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.assets.resourceManager.IResourceManager";

  virtual void initialize() = 0;
  virtual void destroy() = 0;
  virtual void registeredFactory(const std::string& id, std::shared_ptr<ILoaderFactory> loaderFactory,
                                 std::shared_ptr<IResourceFactory> resourceFactory = nullptr) = 0;
  virtual IResourcePtr createStringFile(const std::string& path) = 0;
  virtual IResourcePtr createImageFile(const std::string& path, bool useVersion = true) = 0;
  virtual IResourcePtr createBinaryFile(const std::string& path) = 0;
  // Gives the equal resource still queued, or a new queued one. An unknown id gives a resource that
  // fails on a later turn.
  virtual IResourcePtr createResource(const std::string& id, const std::string& path, LoaderArgs args = {}) = 0;
  virtual std::shared_ptr<ILoaderResourceList> createResourceList() = 0;
  virtual void initiateQueueLoading() = 0;
};

}  // namespace zandle::core::assets
