#include "ui/guimanager/GUIManager.h"

#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/Subscriptions.h"
#include "core/storage/IStorageManager.h"
#include "game/StoredValue.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "setting/StorageConstants.h"
#include "setting/TextureSet.h"
#include "ui/guimanager/GuiEvent.h"

namespace zandle::ui {

std::shared_ptr<GUIManager> GUIManager::create(const std::shared_ptr<core::IApplicationContext>& context,
                                               const std::shared_ptr<display::Sprite>& sceneRoot,
                                               const std::shared_ptr<game::IGameplayController>&) {
  return std::shared_ptr<GUIManager>(new GUIManager(context, sceneRoot));
}

game::ScreenFlowFactory GUIManager::factory() {
  return [](const std::shared_ptr<core::IApplicationContext>& context, const std::shared_ptr<display::Sprite>& root,
            const std::shared_ptr<game::IGameplayController>& controller) -> std::shared_ptr<game::IScreenFlow> {
    return create(context, root, controller);
  };
}

GUIManager::GUIManager(const std::shared_ptr<core::IApplicationContext>& context,
                       const std::shared_ptr<display::Sprite>& sceneRoot)
    : context_(context), boardRoot_(std::make_shared<display::Sprite>()) {
  const int f = setting::TextureSet::index();
  boardRoot_->setX(BOARD_ROOT_X * f);
  boardRoot_->setY(BOARD_ROOT_Y * f);
  if (sceneRoot) sceneRoot->addChild(boardRoot_);
  if (auto bus = context_ ? context_->getRealization<core::eventbus::ITovEventBus>() : nullptr) {
    GuiEvent event(GuiEvent::GUI_GAMEPANEL_ROOT_CREATED, false, boardRoot_);
    bus->dispatchSceneEvent(event, GuiEvent::TOPIC);
  }
}

void GUIManager::gameStarted() {
  const auto bus = context_ ? context_->getRealization<core::eventbus::ITovEventBus>() : nullptr;
  if (!bus) return;
  const auto store = context_->getRealization<core::storage::IStorageManager>();
  const bool offered =
      store &&
      game::StoredValue::asBool(
          store->loadData(setting::StorageConstants::KEY_GAMEPLAYCONTROLLER_HAS_UNFINISHED_SESSION).value_or(false),
          false);
  if (offered) core::eventbus::send<game::LoadUnfinishedSessionState>(*bus);
  GuiEvent show(GuiEvent::GUI_GAMEPANEL_SHOW);
  bus->dispatchSceneEvent(show, GuiEvent::TOPIC);
}

}  // namespace zandle::ui
