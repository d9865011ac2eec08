/*
 * Groups resources behind a single complete or error event, for one use: neither loadCalled_ nor
 * failed_ is ever set back, so a new batch needs a new list.
 */
#pragma once

#include <vector>

#include "core/assets/resourceManager/ILoaderResourceList.h"
#include "platform/ScopedListener.h"

namespace zandle::core::assets {

class IResourceManager;

class LoaderResourceList : public ILoaderResourceList {
 public:
  explicit LoaderResourceList(IResourceManager& resourceManager);
  ~LoaderResourceList() override;

  void addStringFile(const std::string& path) override;
  void addImageFile(const std::string& path) override;
  void addBinaryFile(const std::string& path) override;
  void addResource(const std::string& id, const std::string& path, LoaderArgs args = {}) override;
  void load() override;
  bool isLoaded() const override;
  IResourcePtr getResource(const std::string& path) const override;

 private:
  void handleComplete();
  void handleError(platform::Event& event);
  void stopListening();

  // Not owned; it must outlive the calls that add resources.
  IResourceManager& resourceManager_;
  // Shared ownership keeps the resources alive after the manager drops them from its queue.
  std::vector<IResourcePtr> resources_;
  bool loadCalled_ = false;
  bool failed_ = false;
  std::vector<platform::ScopedListener> listeners_;
};

}  // namespace zandle::core::assets
