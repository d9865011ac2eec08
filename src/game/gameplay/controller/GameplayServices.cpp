/*
 * Fills the bundle by asking the context for each service by its interface type. No result is
 * tested here, so a service the context could not supply shows up only where it is used;
 * GameplayPartsFactory::createBoard, for one, tests files and resolver itself.
 */
#include "game/gameplay/controller/GameplayServices.h"

#include "core/IApplicationContext.h"
#include "core/app/IScreenResolutionResolver.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/localization/ILocalizationManager.h"
#include "core/poolmanager/IPoolManager.h"
#include "core/sounds/ISoundManager.h"
#include "core/storage/IStorageManager.h"
#include "game/GameTexts.h"
#include "xelor/IAnalyticManager.h"
#include "xelor/analytics/utils/IDateClock.h"

namespace zandle::game {

GameplayServices GameplayServices::fromContext(const core::IApplicationContext& context) {
  GameplayServices services;
  services.eventBus = context.getRealization<core::eventbus::ITovEventBus>();
  services.store = context.getRealization<core::storage::IStorageManager>();
  services.sound = context.getRealization<core::sounds::ISoundManager>();
  services.analytics = context.getRealization<xelor::IAnalyticManager>();
  // Each call makes a new GameTexts, so two bundles taken from one context do not share this
  // object.
  services.texts = std::make_shared<GameTexts>(context.getRealization<core::localization::ILocalizationManager>());
  services.textures = context.getRealization<core::assets::ITextureManager>();
  services.files = context.getRealization<core::assets::IFileManager>();
  // Not looked up, so registering another clock in the context has no effect here.
  services.clock = xelor::analytics::utils::IDateClock::system();
  services.pools = context.getRealization<core::poolmanager::IPoolManager>();
  services.resolver = context.getRealization<core::app::IScreenResolutionResolver>();
  return services;
}

}  // namespace zandle::game
