#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/resourceManager/ResourceFactoryBase.h"
#include "platform/Event.h"
#include "platform/ScopedListener.h"

namespace zandle::core::assets {

class IFileManager;

class ResourceManager : public IResourceManager {
 public:
  static constexpr std::size_t MAX_LOADING_QUEUE = 10;

  explicit ResourceManager(IFileManager& fileManager);
  ~ResourceManager() override;
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  void initialize() override;
  void destroy() override;
  void registeredFactory(const std::string& id, std::shared_ptr<ILoaderFactory> loaderFactory,
                         std::shared_ptr<IResourceFactory> resourceFactory = nullptr) override;
  IResourcePtr createStringFile(const std::string& path) override;
  IResourcePtr createImageFile(const std::string& path, bool useVersion = true) override;
  IResourcePtr createBinaryFile(const std::string& path) override;
  IResourcePtr createResource(const std::string& id, const std::string& path, LoaderArgs args = {}) override;
  std::shared_ptr<ILoaderResourceList> createResourceList() override;
  void initiateQueueLoading() override;

  std::size_t loadingCount() const;
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  IResourcePtr queue(const ILoaderPtr& loader);
  void listenForEnd(const IResourcePtr& resource);
  void stopListening(IResource& resource);
  void handleFinished(platform::Event& event);
  void handleUnload(platform::Event& event);
  // Removes the resource by identity (never by path: two resources may share one).
  bool removeFromLoading(const IResource* resource);
  void compact();

  IFileManager& fileManager_;
  std::vector<IResourcePtr> loading_;  // null: a slot emptied during a start pass
  std::deque<IResourcePtr> pending_;
  std::unordered_map<std::string, std::shared_ptr<ILoaderFactory>> loaderFactories_;
  std::unordered_map<std::string, std::shared_ptr<IResourceFactory>> resourceFactories_;
  ResourceFactoryBase baseFactory_;
  int startPasses_ = 0;
  // The manager's registrations on each queued resource, removed with it or with the manager (which
  // may not be shared, so its handlers are bound to it and go when it goes).
  struct Watch {
    platform::ScopedListener complete;
    platform::ScopedListener error;
    platform::ScopedListener unload;
  };
  std::unordered_map<const IResource*, Watch> watches_;
};

}  // namespace zandle::core::assets
