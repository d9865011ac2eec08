/*
 * Feeds the preloaded sound list to the sound manager and ends the step when the manager reports
 * that it is initialised. The file comes from the file manager's cache, is parsed here, and goes
 * on as an XML node; a missing or unreadable list becomes an empty node. With a manager present,
 * each path calls its `initialize`, because only its event completes the step.
 */
#include "core/app/preloader/SoundManagerInitializationAction.h"

#include <pugixml.hpp>

#include "core/assets/fileManager/IFileManager.h"
#include "core/common/Logger.h"
#include "core/sounds/ISoundManager.h"
#include "core/sounds/SoundManagerEvent.h"

namespace zandle::core::app::preloader {

void SoundManagerInitializationAction::execute(IApplicationContext* context) {
  const auto manager = context ? context->getRealization<sounds::ISoundManager>() : nullptr;
  const auto files = context ? context->getRealization<assets::IFileManager>() : nullptr;
  if (!manager) {
    Logger::log("--- Preloader action execution. No sound manager: the game runs silent");
    // The base is called directly: the override would log an initialization that never took place.
    BaseApplicationPreloaderAction::handleExecutionCompleted();
    return;
  }
  const auto file = files ? files->getFile(SOUNDS_CONFIG_PATH) : nullptr;
  const auto self = std::static_pointer_cast<SoundManagerInitializationAction>(shared_from_this());
  // Subscribed before any `initialize` call below, so an event sent from inside that call is not
  // missed.
  subscriptions_.listenTo(manager, sounds::SoundManagerEvent::INITIALIZED,
                          std::weak_ptr<SoundManagerInitializationAction>(self),
                          &SoundManagerInitializationAction::handleExecutionCompleted);
  Logger::log("--- Preloader action execution. Sound Manager initialization started");
  // Null covers a file that is not cached, one not loaded yet, and one without text.
  const std::string* text = file && file->isLoaded() ? file->text() : nullptr;
  pugi::xml_document document;
  if (!text) {
    Logger::log(std::string("Sound list ") + SOUNDS_CONFIG_PATH + " is not loaded: no sounds");
    manager->initialize(pugi::xml_node());
    return;
  }
  const auto parsed = document.load_buffer(text->data(), text->size());
  if (!parsed || !document.document_element()) {
    Logger::log(std::string("Sound list ") + SOUNDS_CONFIG_PATH + " is not XML (" + parsed.description() +
                "): no sounds");
    manager->initialize(pugi::xml_node());
    return;
  }
  // The parsed tree is local and is freed on return, so node handles taken from it are valid only
  // during this call.
  manager->initialize(document);
}

void SoundManagerInitializationAction::handleExecutionCompleted() {
  Logger::log("--- Preloader action execution. Sound Manager initialization completed");
  subscriptions_.clear();
  BaseApplicationPreloaderAction::handleExecutionCompleted();
}

}  // namespace zandle::core::app::preloader
