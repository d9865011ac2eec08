/*
 * Turns an id and path into a string file loader; the unowned file manager pointer is handed on to
 * each loader and must stay valid for it.
 */
#pragma once

#include "core/assets/resourceManager/ILoaderFactory.h"

namespace zandle::core::assets {

class IFileManager;

class LoaderFactoryString : public ILoaderFactory {
 public:
  static constexpr const char* ID = "LoaderFactoryString";

  explicit LoaderFactoryString(IFileManager* fileManager) : fileManager_(fileManager) {}
  ILoaderPtr create(const std::string& resourceId, const std::string& path, const LoaderArgs& args = {}) override;

 private:
  IFileManager* fileManager_;
};

}  // namespace zandle::core::assets
