/*
 * Loads the atlases of one texture set as a batch, then registers the bitmap fonts from the loaded
 * fonts atlas. Work starts in execute and ends in one of the two batch handlers, unless a service
 * is missing and the step fails at once. Each way out drops the services before it reports the
 * result. The atlas and font lists are static so that the check after preloading can use the same
 * names.
 */
#include "app/LoadTextureAction.h"

#include <stdexcept>

#include "core/common/Logger.h"
#include "core/ui/components/textfield/TovBitmapFont.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "setting/AssetsHelper.h"

namespace zandle::app {

using setting::AssetsHelper;
namespace textfield = core::ui::components::textfield;

// Set 2 adds five atlases to the common six, making eleven; any other value gets the six. A name
// added here is both loaded by this step and demanded by ZandlePreloaderManager::missingFiles.
std::vector<std::string> LoadTextureAction::atlasNames(int textureSet) {
  std::vector<std::string> names = {"gameAtlas",      "fontsAtlas",  "helpAtlas",
                                    "gameBacksAtlas", "popupsAtlas", "gameAtlas2"};
  if (textureSet == 2)
    names.insert(names.end(), {"helpAtlas2", "helpAtlas3", "popupsAtlas2", "popupsAtlas3", "popupsAtlas4"});
  return names;
}

// Built on the first call and kept, so the returned reference stays valid.
const std::vector<std::string>& LoadTextureAction::fontNames() {
  static const std::vector<std::string> names = {AssetsHelper::FONT_BIG_WHITE, AssetsHelper::FONT_BIG_WHITE_NUMBERS,
                                                 AssetsHelper::FONT_BIG_BLUE,  AssetsHelper::FONT_SMALL_BLUE,
                                                 AssetsHelper::FONT_BIG_GREEN, AssetsHelper::FONT_BIG_GREEN_2,
                                                 AssetsHelper::FONT_BIG_RED_2, AssetsHelper::FONT_BIG_RED};
  return names;
}

void LoadTextureAction::execute(core::IApplicationContext* context) {
  _context = context;
  if (context) {
    _tm = context->getRealization<core::assets::ITextureManager>();
    _rm = context->getRealization<core::assets::IResourceManager>();
    _fm = context->getRealization<core::assets::IFileManager>();
    _srr = context->getRealization<core::app::IScreenResolutionResolver>();
  }
  // A null context ends here too if no services were set before. The resolution resolver is not
  // required, as the texture set has a fallback below.
  if (!_tm || !_rm || !_fm) {
    core::Logger::log("LoadTextureAction : error during textures loading");
    release();
    handleExecutionFailed();
    return;
  }
  _batchLoader = std::make_shared<core::assets::BatchResourceLoader>(*_rm);
  const auto self = platform::weakSelf(*this);
  // Both listeners are in place before load is called, so a batch that finishes at once is still
  // heard.
  batchComplete_ = platform::ScopedListener(_batchLoader, platform::Event::COMPLETE,
                                            platform::makeOwnedListener(self, &LoadTextureAction::handleComplete));
  batchError_ = platform::ScopedListener(_batchLoader, platform::Event::ERROR,
                                         platform::makeOwnedListener(self, &LoadTextureAction::handleError));
  const int set = _srr ? _srr->getAssetsSubFolderIndexForTextures() : AssetsHelper::resolutionIndex();
  // The resolver is the configurator's and may go before the step, which the starter keeps.
  _srr.reset();
  for (const auto& name : atlasNames(set))
    _batchLoader->add(_tm->createTextureAtlasFromUrl(AssetsHelper::getTexturePath(name + ".png"),
                                                     AssetsHelper::getTexturePath(name + ".xml")));
  _batchLoader->load();
}

// Both handlers call this first, so a further event from the batch cannot report a second result.
void LoadTextureAction::stopListening() {
  batchComplete_.reset();
  batchError_.reset();
}

void LoadTextureAction::handleComplete() {
  core::Logger::log("LoadTextureAction : textures were loaded succesfully");
  stopListening();
  // The fonts need the texture and file managers, so they are registered before release lets go of
  // both; the result waits in a local.
  const bool fonts = registerFonts();
  release();
  if (fonts)
    handleExecutionCompleted();
  else
    handleExecutionFailed();
}

void LoadTextureAction::handleError() {
  core::Logger::log("LoadTextureAction : error during textures loading");
  stopListening();
  release();
  handleExecutionFailed();
}

void LoadTextureAction::release() {
  // The starter keeps the step for the whole run; the services it used go with the application.
  _batchLoader.reset();
  // The batch loader, which was given the resource manager by reference, has gone before that
  // manager is released.
  _context = nullptr;
  _tm.reset();
  _fm.reset();
  _rm.reset();
  _srr.reset();
}

// Stops at the first font that fails. If the third of the eight is bad, the first two stay
// registered and the last five are not tried.
bool LoadTextureAction::registerFonts() {
  std::vector<std::string> paths;
  for (const auto& face : fontNames()) paths.push_back(AssetsHelper::getFontConfigPath(face + ".xml"));
  // This atlas is part of the batch, so the lookup belongs after its completion.
  const auto atlas = _tm->getTextureAtlas(AssetsHelper::getTexturePath(AssetsHelper::ATLAS_FONTS_GRAPHIC));
  for (const auto& path : paths) {
    // A description that failed to load is still held, without its text: it counts as missing.
    const auto file = _fm->getFile(path);
    const std::string* text = file ? file->text() : nullptr;
    if (!text) {
      core::Logger::log("There is no file for font :" + path);
      return false;
    }
    // A description rejected with invalid_argument fails the step; exceptions of other types pass
    // through to the caller.
    try {
      textfield::TovTextField::registerBitmapFont(std::make_shared<textfield::TovBitmapFont>(atlas, *text));
    } catch (const std::invalid_argument& error) {
      core::Logger::log("LoadTextureAction : font " + path + " : " + error.what());
      return false;
    }
  }
  return true;
}

}  // namespace zandle::app
