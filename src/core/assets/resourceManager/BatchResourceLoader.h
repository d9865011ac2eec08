#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/assets/resourceManager/IResourceFactory.h"
#include "platform/EventDispatcher.h"
#include "platform/ScopedListener.h"

namespace zandle::core::assets {

class IResourceManager;

// Files and other resources loaded as one batch. It reports exactly once, after every member has
// finished: "complete", or one "error" when any member failed. It sends no progress events. A batch
// whose members are all loaded (or that has none) reports inside `load`.
class BatchResourceLoader : public platform::EventDispatcher {
 public:
  explicit BatchResourceLoader(IResourceManager& resourceManager);
  ~BatchResourceLoader() override;

  void add(const IResourcePtr& resource);
  void load();
  double progress() const;
  bool isLoaded() const;
  void destroy();
  IResourcePtr getResourceLoadeded(const std::string& path) const;
  // Null when no member failed.
  const std::vector<IResourcePtr>* getErrorLoadedResources() const { return failed_ ? &*failed_ : nullptr; }

 private:
  void handleFinished(platform::Event& event);
  void listen(const IResourcePtr& member);
  void stopListening(IResource& member);
  void stopListeningAll();
  bool allLoaded() const;
  IResourcePtr holderOf(const IResource* member) const;

  struct Member {
    std::string path;  // as it was when added: an unloaded file forgets its own
    IResourcePtr resource;
  };
  using Members = std::vector<Member>;
  static const Member* find(const Members& members, const std::string& path);

  IResourceManager& resourceManager_;
  Members files_;
  Members resources_;
  std::size_t count_ = 0;
  std::size_t finished_ = 0;
  bool loading_ = false;
  bool completed_ = false;
  bool destroyed_ = false;
  std::vector<IResource*> waiting_;
  std::optional<std::vector<IResourcePtr>> failed_;
  // The registrations on each member being waited for; their handlers hold this loader for the call.
  struct Watch {
    platform::ScopedListener complete;
    platform::ScopedListener error;
  };
  std::unordered_map<const IResource*, Watch> watches_;
};

}  // namespace zandle::core::assets
