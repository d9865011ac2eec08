#include "game/gameplay/goal/GoalProcessor.h"

#include <algorithm>
#include <string>
#include <typeindex>

#include "core/common/Logger.h"
#include "game/StoredValue.h"
#include "game/gameplay/event/EventBusConstants.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "game/gameplay/goal/Goal.h"
#include "setting/StorageConstants.h"
#include "setting/TextConstants.h"

namespace zandle::game {

using setting::StorageConstants;

GoalProcessor::GoalProcessor(std::shared_ptr<core::eventbus::ITovEventBus> eventBus, std::shared_ptr<IGameTexts> texts,
                             std::shared_ptr<core::storage::IStorageManager> store)
    : eventBus_(std::move(eventBus)), texts_(std::move(texts)), store_(std::move(store)) {
  init();
}

GoalProcessor::~GoalProcessor() { destroy(); }

void GoalProcessor::init() {
  unfreeze();
  goals_.clear();
  for (int n = 1; n <= GOALS_COUNT; ++n) {
    const int lines = std::min(n, MAX_LINES_TO_ACHIEVE);
    const std::string key = std::string(setting::TextConstants::GOAL_DESCR_PREFIX) + std::to_string(lines) +
                            setting::TextConstants::GOAL_DESCR_POSTFIX;
    goals_.push_back(std::make_shared<Goal>(n, texts_->getString(key), lines, lines, true));
  }
  if (!listener_) {
    listener_ =
        platform::makeTypedListener<GameplayEvent>([this](GameplayEvent& event) { handleGameplayEvent(event); });
    eventBus_->addEventClassListener(typeid(GameplayEvent), listener_, false, EventBusConstants::TOPIC_GAMEPLAY);
  }
}

void GoalProcessor::reset() {
  unfreeze();
  lastAchievedGoalIndex_ = -1;
  isCurrentLevelGoalAchieved_ = false;
  clearRestoredSessionGoal();
}

void GoalProcessor::destroy() {
  if (!listener_) return;
  eventBus_->removeEventClassListener(typeid(GameplayEvent), listener_, EventBusConstants::TOPIC_GAMEPLAY);
  listener_.reset();
}

IGoalProcessor::GoalPtr GoalProcessor::goalAt(int index) const {
  if (index < 0 || goals_.empty()) return nullptr;
  return goals_[std::min<std::size_t>(static_cast<std::size_t>(index), goals_.size() - 1)];
}

void GoalProcessor::handleGameplayEvent(const GameplayEvent& event) {
  if (frozen_) return;
  const GoalPtr next = getNextGoal();
  if (!next) return;
  if (event.type() == GameplayEvent::GAMEPLAY_EMPTY_COLUMN_CREATED) {
    if (const int* lines = event.dataAs<int>()) {
      if (next->areColumnsAndRowsEqual()) checkLines(*lines, next->columnsCountToAchieve());
    }
  } else if (event.type() == GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED) {
    if (const int* lines = event.dataAs<int>()) {
      if (next->areColumnsAndRowsEqual()) checkLines(*lines, next->rowsCountToAchieve());
    }
  } else if (event.type() == GameplayEvent::GAMEPLAY_GOAL_ACHIEVED) {
    if (const GoalPtr* goal = event.dataAs<GoalPtr>(); goal && *goal) {
      core::Logger::log("Goal achieved, next goal", (*goal)->orderNumber());
    }
  }
}

void GoalProcessor::checkLines(int clearedLines, int linesToAchieve) {
  if (isCurrentLevelGoalAchieved_ || clearedLines < linesToAchieve) return;
  isCurrentLevelGoalAchieved_ = true;
  ++lastAchievedGoalIndex_;
  eventBus_->dispatchEvent(std::make_shared<GameplayEvent>(GameplayEvent::GAMEPLAY_GOAL_ACHIEVED, getNextGoal()),
                           EventBusConstants::TOPIC_GAMEPLAY);
}

void GoalProcessor::loadUnfinishedSessionData() {
  lastAchievedGoalIndex_ =
      StoredValue::asInt(store_->loadOrSetDefaultData(StorageConstants::KEY_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX,
                                                      StorageConstants::DEFAULT_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX),
                         StorageConstants::DEFAULT_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX);
  isCurrentLevelGoalAchieved_ = StoredValue::asBool(
      store_->loadOrSetDefaultData(StorageConstants::KEY_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED,
                                   StorageConstants::DEFAULT_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED),
      StorageConstants::DEFAULT_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED);
  restoredSessionGoalIndex_ = lastAchievedGoalIndex_;
}

void GoalProcessor::saveUnfinishedSessionData() {
  store_->saveData(StorageConstants::KEY_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX, lastAchievedGoalIndex_);
  store_->saveData(StorageConstants::KEY_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED, isCurrentLevelGoalAchieved_);
}

}  // namespace zandle::game
