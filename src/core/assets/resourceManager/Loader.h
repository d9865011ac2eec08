/*
 * Holds the state loaders have in common, with plain defaults that a subclass overrides where it
 * fetches something. The two event names are what Resource listens for on its loader.
 */
#pragma once

#include "core/assets/resourceManager/ILoader.h"

namespace zandle::core::assets {

class IFileManager;

// The base of every loader; subclasses override `load` and signal through `loadComplete` or
// `loadError`.
class Loader : public ILoader {
 public:
  static constexpr const char* COMPLETE_LOAD = "completeLoad";
  static constexpr const char* ERROR_LOAD = "errorLoad";

  Loader(IFileManager* fileManager, std::string resourceId, std::string path);

  const std::string& resourceId() const override { return _resourceId; }
  const std::string& path() const override { return _path; }
  double progress() const override { return _progress; }
  void load() override;
  void destroy() override {}

 protected:
  void loadComplete();
  void loadError(const std::string& reason = {});

  // May be null, as LoaderUnregistered passes null, so check it before use, as LoaderFile::load
  // does.
  IFileManager* _fileManager;
  std::string _resourceId;
  std::string _path;
  double _progress = 0;
};

}  // namespace zandle::core::assets
