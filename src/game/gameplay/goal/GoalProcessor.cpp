/*
 * Builds the goal list, measures the cleared-line events against the current level's goal and
 * announces the goal when enough lines are cleared. The column and row handlers both go through
 * goalToCheck and end in checkLines, which moves the achieved index on and sends GoalAchieved. The
 * index and the achieved flag are the shared state: the index picks the goal, and the flag blocks
 * a second success until startNewLevel or finishLevel lowers it. The index and the flag are also
 * what an unfinished session stores.
 */
#include "game/gameplay/goal/GoalProcessor.h"

#include <algorithm>
#include <string>

#include "core/common/Logger.h"
#include "game/StoredValue.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/goal/Goal.h"
#include "setting/StorageConstants.h"
#include "setting/TextConstants.h"

namespace zandle::game {

using setting::StorageConstants;

// init cannot run from the constructor: weak_from_this is empty until a shared_ptr owns the
// object, and the handlers would be registered with an empty pointer.
std::shared_ptr<GoalProcessor> GoalProcessor::create(std::shared_ptr<core::eventbus::ITovEventBus> eventBus,
                                                     std::shared_ptr<IGameTexts> texts,
                                                     std::shared_ptr<core::storage::IStorageManager> store) {
  std::shared_ptr<GoalProcessor> processor(new GoalProcessor(std::move(eventBus), std::move(texts), std::move(store)));
  processor->init();
  return processor;
}

// subscriptions_ is built from the member, not the parameter, which has been moved from by then.
// This relies on eventBus_ being declared before it in the class.
GoalProcessor::GoalProcessor(std::shared_ptr<core::eventbus::ITovEventBus> eventBus, std::shared_ptr<IGameTexts> texts,
                             std::shared_ptr<core::storage::IStorageManager> store)
    : eventBus_(std::move(eventBus)), texts_(std::move(texts)), store_(std::move(store)), subscriptions_(eventBus_) {}

GoalProcessor::~GoalProcessor() { destroy(); }

// May be called again: the goals and their texts are rebuilt and the freeze is lifted, while the
// achieved index and flag stay as they are.
void GoalProcessor::init() {
  unfreeze();
  goals_.clear();
  for (int n = 1; n <= GOALS_COUNT; ++n) {
    // Goal 7 asks for 7 lines; goal 23 asks for 10 and shares the text key of goal 10.
    const int lines = std::min(n, MAX_LINES_TO_ACHIEVE);
    const std::string key = std::string(setting::TextConstants::GOAL_DESCR_PREFIX) + std::to_string(lines) +
                            setting::TextConstants::GOAL_DESCR_POSTFIX;
    goals_.push_back(std::make_shared<Goal>(n, texts_->getString(key), lines, lines, true));
  }
  // Without this check a second init would register the handlers twice, and one event would be
  // handled twice.
  if (subscriptions_.empty()) {
    const std::weak_ptr<GoalProcessor> self = weak_from_this();
    subscriptions_.listen<EmptyColumnCreated>(self, &GoalProcessor::handleEmptyColumnCreated);
    subscriptions_.listen<EmptyRowCreated>(self, &GoalProcessor::handleEmptyRowCreated);
    subscriptions_.listen<GoalAchieved>(self, &GoalProcessor::handleGoalAchieved);
  }
}

// The goals and the listeners stay. With the index at -1 the next goal is the first in the list,
// and there is no last achieved goal.
void GoalProcessor::reset() {
  unfreeze();
  lastAchievedGoalIndex_ = -1;
  isCurrentLevelGoalAchieved_ = false;
  clearRestoredSessionGoal();
}

void GoalProcessor::destroy() { subscriptions_.clear(); }

IGoalProcessor::GoalPtr GoalProcessor::goalAt(int index) const {
  // A negative index must be caught before the cast, which would turn it into a huge number and
  // give the last goal. An empty list must be caught too, as size() - 1 would wrap around.
  if (index < 0 || goals_.empty()) return nullptr;
  // With 50 goals, index 49 is the last entry and index 57 gives that same entry.
  return goals_[std::min<std::size_t>(static_cast<std::size_t>(index), goals_.size() - 1)];
}

// Returning none while frozen makes the handlers drop the event; it is not kept for later.
IGoalProcessor::GoalPtr GoalProcessor::goalToCheck() const {
  if (frozen_) return nullptr;
  // Play goes on past the last goal with the last one; the line says that the list has run out.
  if (lastAchievedGoalIndex_ >= GOALS_COUNT - 1)
    core::Logger::log("Warning! All goals were achieved but gameplay activities detected");
  return getNextGoal();
}

void GoalProcessor::handleEmptyColumnCreated(int clearedLines) {
  const GoalPtr next = goalToCheck();
  if (next && next->areColumnsAndRowsEqual()) checkLines(clearedLines, next->columnsCountToAchieve());
}

void GoalProcessor::handleEmptyRowCreated(int clearedLines) {
  const GoalPtr next = goalToCheck();
  if (next && next->areColumnsAndRowsEqual()) checkLines(clearedLines, next->rowsCountToAchieve());
}

// Only logs. checkLines has already moved the index, so both the argument and goalToCheck concern
// the next level here.
void GoalProcessor::handleGoalAchieved(const GoalPtr& next) {
  if (!goalToCheck()) return;
  if (next) core::Logger::log("Goal achieved, next goal", next->orderNumber());
}

// The count is compared as it arrives; nothing is added up between events. With the index at 2 the
// goal is number 4: 3 lines do nothing, 4 lines raise the index to 3 and send goal 5.
void GoalProcessor::checkLines(int clearedLines, int linesToAchieve) {
  if (isCurrentLevelGoalAchieved_ || clearedLines < linesToAchieve) return;
  // Flag and index change before the send, so a listener that asks back sees the goal as met, and
  // a further line event cannot count it twice.
  isCurrentLevelGoalAchieved_ = true;
  ++lastAchievedGoalIndex_;
  core::eventbus::send<GoalAchieved>(*eventBus_, getNextGoal());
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
  if (lastAchievedGoalIndex_ < StorageConstants::DEFAULT_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX) {
    // A damaged value would leave the level without a goal: start it again with none met.
    core::Logger::log("Damaged stored goal index, taken as no goal met", lastAchievedGoalIndex_);
    lastAchievedGoalIndex_ = StorageConstants::DEFAULT_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX;
    // The flag belongs to the rejected index. Left true, it would make checkLines ignore the lines
    // of this level.
    isCurrentLevelGoalAchieved_ = false;
  }
  // Copied after the repair, so the restored goal never comes from a damaged index.
  restoredSessionGoalIndex_ = lastAchievedGoalIndex_;
}

void GoalProcessor::saveUnfinishedSessionData() {
  store_->saveData(StorageConstants::KEY_GOALPROCESSOR_LAST_ACHIEVED_GOAL_INDEX, lastAchievedGoalIndex_);
  store_->saveData(StorageConstants::KEY_GOALPROCESSOR_IS_CURRENT_LEVEL_GOAL_ACHIEVED, isCurrentLevelGoalAchieved_);
}

}  // namespace zandle::game
