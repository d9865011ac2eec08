#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/Subscriptions.h"
#include "core/storage/IStorageManager.h"
#include "game/IGameTexts.h"
#include "game/gameplay/achievment/Achievement.h"
#include "game/gameplay/achievment/IAchievementManager.h"
#include "game/gameplay/event/WordInfo.h"
#include "game/gameplay/goal/IGoal.h"

namespace zandle::game {

// Watches the gameplay events, marks each achievement earned the first time its condition holds, keeps
// the marks in the store and announces each new one with "event.gameplay.achievement.completed".
class AchievementManager : public IAchievementManager, public std::enable_shared_from_this<AchievementManager> {
 public:
  // Made through `create`, which registers its four listeners.
  static std::shared_ptr<AchievementManager> create(std::shared_ptr<core::eventbus::ITovEventBus> eventBus,
                                                    std::shared_ptr<core::storage::IStorageManager> store,
                                                    std::shared_ptr<IGameTexts> texts);

  const std::vector<std::shared_ptr<IAchievement>>& getAchievements() const override { return list_; }
  std::shared_ptr<IAchievement> getAchievement(int id) const override;
  void reset() override;
  void resetSession() override { wholeClearCounter_ = 0; }
  void init() override;
  void dispose() override { subscriptions_.clear(); }

  // Marks the achievement earned and writes its key (every time); true when it was not earned before.
  bool completeAchievement(int id);

 private:
  AchievementManager(std::shared_ptr<core::eventbus::ITovEventBus> eventBus,
                     std::shared_ptr<core::storage::IStorageManager> store, std::shared_ptr<IGameTexts> texts);
  std::string textOf(const std::string& key);
  void handleWordScoreChanged(const WordInfo& info);
  void handleGameScoreChanged(int score);
  void handleGoalAchieved(const std::shared_ptr<const IGoal>& next);
  void handleAllTilesCleared();
  void tryToCompleteAchievement(int id);

  std::shared_ptr<core::eventbus::ITovEventBus> eventBus_;
  std::shared_ptr<core::storage::IStorageManager> store_;
  std::shared_ptr<IGameTexts> texts_;
  std::vector<std::shared_ptr<IAchievement>> list_;
  std::map<int, std::shared_ptr<Achievement>> byId_;
  std::string lastWord_;
  int lastWordScore_ = 0;
  int lastGameScore_ = 0;
  int wholeClearCounter_ = 0;
  core::eventbus::Subscriptions subscriptions_;
};

}  // namespace zandle::game
