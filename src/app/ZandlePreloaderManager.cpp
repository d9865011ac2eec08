/*
 * Guards the end of preloading: before the base class may complete, it checks that the settings,
 * the word list, the atlases and the fonts are really held. Whatever is absent is collected into
 * one list and thrown as a PreloadError.
 */
#include "app/ZandlePreloaderManager.h"

#include "app/LoadTextureAction.h"
#include "core/app/preloader/PreloadError.h"
#include "core/ui/components/textfield/TovTextField.h"
#include "setting/AssetsHelper.h"

namespace zandle::app {

using setting::AssetsHelper;

std::shared_ptr<ZandlePreloaderManager> ZandlePreloaderManager::create(core::IApplicationContext* context,
                                                                       core::app::preloader::PreloaderActions actions) {
  return make<ZandlePreloaderManager>(context, std::move(actions));
}

// Checks everything and does not stop at the first gap, so one error names all missing items.
std::vector<std::string> ZandlePreloaderManager::missingFiles() const {
  std::vector<std::string> missing;
  // A file entry without its content counts as missing, as does every file when there is no file
  // manager.
  const auto held = [&](const std::string& path, bool text) {
    const auto file = _fileManager ? _fileManager->getFile(path) : nullptr;
    return file && (text ? file->text() != nullptr : file->bytes() != nullptr);
  };
  if (!held(SETTINGS_PATH, true)) missing.push_back(SETTINGS_PATH);
  if (!held(WORDS_PATH, false)) missing.push_back(std::string(WORDS_PATH) + " (from " + WORDS_ARCHIVE_PATH + ")");
  // Chosen the same way as in LoadTextureAction, so the atlases checked are those of the set that
  // was loaded.
  const int set =
      _screenResolver ? _screenResolver->getAssetsSubFolderIndexForTextures() : AssetsHelper::resolutionIndex();
  for (const auto& name : LoadTextureAction::atlasNames(set)) {
    const std::string image = AssetsHelper::getTexturePath(name + ".png");
    if (!_textureManager || !_textureManager->isTextureAtlas(image))
      missing.push_back(image + " (with " + AssetsHelper::getTexturePath(name + ".xml") + ")");
  }
  // Fonts are looked up by registration, not by file, so a face whose description was present but
  // rejected is listed too.
  for (const auto& face : LoadTextureAction::fontNames())
    if (!core::ui::components::textfield::TovTextField::getBitmapFont(face))
      missing.push_back(AssetsHelper::getFontConfigPath(face + ".xml"));
  return missing;
}

void ZandlePreloaderManager::completePreloaderActions() {
  // A failed file or step still counts toward the bar, but the game is never made without its files.
  if (const auto missing = missingFiles(); !missing.empty()) throw core::app::preloader::PreloadError(missing);
  // Reached only with an empty list, since the throw above leaves the method first.
  ApplicationPreloadManager::completePreloaderActions();
}

}  // namespace zandle::app
