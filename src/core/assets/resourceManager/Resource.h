#pragma once

#include "core/assets/fileManager/IResource.h"
#include "core/assets/resourceManager/ILoader.h"
#include "platform/ScopedListener.h"

namespace zandle::core::assets {

// A loadable resource over its loader. A finished resource repeats its outcome on `load`; a failed
// one counts as loaded.
class Resource : public IResource {
 public:
  static constexpr const char* UNLOAD = "unload";

  explicit Resource(ILoaderPtr loader);
  ~Resource() override;

  std::string path() const override { return _loader->path(); }
  std::string resourceId() const override { return _loader->resourceId(); }
  bool isLoaded() const override { return loaded_; }
  bool isFailed() const { return failed_; }
  double progress() const override { return _loader->progress(); }
  void load() override;
  void unload() override;

 protected:
  ILoaderPtr _loader;

 private:
  void stopListening();
  void finish(bool failed, const std::any& reason);

  bool started_ = false;
  bool loaded_ = false;
  bool failed_ = false;
  std::any reason_;
  platform::ScopedListener complete_;
  platform::ScopedListener error_;
};

}  // namespace zandle::core::assets
