#pragma once

#include <memory>

#include "core/app/IScreenResolutionResolver.h"
#include "core/app/preloader/BaseApplicationPreloaderAction.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "platform/ScopedListener.h"

namespace zandle::app {

// The game's preloading step: the texture atlases of the current texture set as one batch, then the
// eight bitmap fonts on the fonts atlas. A failed atlas or a missing font description fails the step.
class LoadTextureAction : public core::app::preloader::BaseApplicationPreloaderAction {
 public:
  static constexpr const char* ID = "LoadTextureAction";

  LoadTextureAction() : BaseApplicationPreloaderAction(ID, 0.1) {}
  void execute(core::IApplicationContext* context) override;

  // The atlases' images of the set, in the order they join the batch (descriptors: the same with ".xml").
  static std::vector<std::string> atlasNames(int textureSet);
  // The faces in the order they are registered.
  static const std::vector<std::string>& fontNames();

 protected:
  void handleComplete();
  void handleError();

  std::shared_ptr<core::assets::BatchResourceLoader> _batchLoader;
  core::IApplicationContext* _context = nullptr;
  std::shared_ptr<core::assets::ITextureManager> _tm;
  std::shared_ptr<core::assets::IFileManager> _fm;
  std::shared_ptr<core::assets::IResourceManager> _rm;
  std::shared_ptr<core::app::IScreenResolutionResolver> _srr;

 private:
  bool registerFonts();
  void stopListening();
  void release();

  platform::ScopedListener batchComplete_, batchError_;
};

}  // namespace zandle::app
