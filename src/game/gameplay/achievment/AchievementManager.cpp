/*
 * Turns gameplay announcements from the event bus into achievements that are earned once and kept
 * in the store. A valid word is only remembered when its score is announced; the game score
 * announcement that follows judges it, so the order of the two events matters. The handlers pass
 * an id to tryToCompleteAchievement, which saves the mark and announces it if it is new. init must
 * run first, because ids that are not loaded are ignored.
 */
#include "game/gameplay/achievment/AchievementManager.h"

#include <algorithm>
#include <cctype>

#include "core/common/ErrorLog.h"
#include "game/StoredValue.h"
#include "game/gameplay/achievment/AchievementConstants.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "setting/TextConstants.h"

namespace zandle::game {

namespace {

using C = AchievementConstants;

// The bytes go through unsigned char because std::tolower is undefined for negative values.
std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Tests the highest band first and returns just that one: 7000 gives the 5000 achievement and not
// the 1000 or 2500 ones. 0 means no band.
int scoreBandId(int score) {
  if (score >= 20000) return C::ID_SCORE_20000;
  if (score >= 10000) return C::ID_SCORE_10000;
  if (score >= 5000) return C::ID_SCORE_5000;
  if (score >= 2500) return C::ID_SCORE_2500;
  if (score >= 1000) return C::ID_SCORE_1000;
  return 0;
}

// Maps the number of a met goal to its achievement; numbers without one give 0.
int levelGoalId(int metGoal) {
  switch (metGoal) {
    case 3:
      return C::ID_LEVEL_3;
    case 5:
      return C::ID_LEVEL_5;
    case 7:
      return C::ID_LEVEL_7;
    case 10:
      return C::ID_LEVEL_10;
    case 20:
      return C::ID_LEVEL_20;
    default:
      return 0;
  }
}

}  // namespace

// Subscribing needs the shared pointer to the manager, which does not exist yet inside the
// constructor, so the listeners are added here.
std::shared_ptr<AchievementManager> AchievementManager::create(std::shared_ptr<core::eventbus::ITovEventBus> eventBus,
                                                               std::shared_ptr<core::storage::IStorageManager> store,
                                                               std::shared_ptr<IGameTexts> texts) {
  std::shared_ptr<AchievementManager> manager(
      new AchievementManager(std::move(eventBus), std::move(store), std::move(texts)));
  auto& s = manager->subscriptions_;
  s.listen<WordScoreChanged>(manager, &AchievementManager::handleWordScoreChanged);
  s.listen<GameScoreChanged>(manager, &AchievementManager::handleGameScoreChanged);
  s.listen<GoalAchieved>(manager, &AchievementManager::handleGoalAchieved);
  s.listen<AllTilesCleared>(manager, &AchievementManager::handleAllTilesCleared);
  return manager;
}

// subscriptions_ is built from the member eventBus_, as the parameter of nearly the same name has
// been moved from by then.
AchievementManager::AchievementManager(std::shared_ptr<core::eventbus::ITovEventBus> eventBus,
                                       std::shared_ptr<core::storage::IStorageManager> store,
                                       std::shared_ptr<IGameTexts> texts)
    : eventBus_(std::move(eventBus)), store_(std::move(store)), texts_(std::move(texts)), subscriptions_(eventBus_) {}

std::shared_ptr<IAchievement> AchievementManager::getAchievement(int id) const {
  auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : found->second;
}

// Forgets the last word and scores; the earned marks stay.
void AchievementManager::reset() {
  lastWord_.clear();
  lastWordScore_ = 0;
  lastGameScore_ = 0;
}

// A missing text is logged and becomes an empty string, so the achievement still exists without
// it.
std::string AchievementManager::textOf(const std::string& key) {
  std::optional<std::string> text = texts_ ? texts_->getString(key) : std::nullopt;
  if (!text) {
    core::ErrorLog::add("No text for \"" + key + "\"");
    return "";
  }
  return *text;
}

// Builds the list anew, so a repeated call picks up the current texts and stored marks without
// doubling entries. list_ and byId_ share the same objects, and a mark set through one shows in
// the other.
void AchievementManager::init() {
  list_.clear();
  byId_.clear();
  for (int id = 1; id <= C::ACHIEVEMENTS_COUNT; ++id) {
    const std::string prefix = C::TEXT_KEY_PREFIX + std::to_string(id);
    auto achievement =
        std::make_shared<Achievement>(id, textOf(prefix + C::TEXT_KEY_TITLE), textOf(prefix + C::TEXT_KEY_DESCRIPTION));
    // A key without a value gets false stored; a stored value that is not a boolean reads as not
    // earned.
    achievement->setCompleted(
        StoredValue::asBool(store_->loadOrSetDefaultData(C::STORE_KEY_PREFIX + std::to_string(id), false), false));
    list_.push_back(achievement);
    byId_[id] = achievement;
  }
  reset();
}

// Returns true only when the mark changes from unearned to earned. A known id is saved each time,
// also when it was earned before; an unknown one saves nothing.
bool AchievementManager::completeAchievement(int id) {
  auto found = byId_.find(id);
  if (found == byId_.end()) return false;
  const bool isNew = !found->second->isCompleted();
  found->second->setCompleted(true);
  store_->saveData(C::STORE_KEY_PREFIX + std::to_string(id), true);
  return isNew;
}

// Accepts the 0 of the lookup functions as nothing to do, and sends the event only for a new
// achievement, so repeating a feat stays silent.
void AchievementManager::tryToCompleteAchievement(int id) {
  if (id == 0 || !completeAchievement(id)) return;
  core::eventbus::send<AchievementCompleted>(*eventBus_, byId_.at(id));
}

void AchievementManager::handleWordScoreChanged(const WordInfo& info) {
  // Any announcement that is not a valid word (the empty word after each deal and fall, a word being
  // chosen) forgets the last one, so only a submitted word reaches the score announcement after it.
  if (info.isWordValid()) {
    lastWord_ = info.word();
    lastWordScore_ = info.score();
  } else {
    lastWord_.clear();
    lastWordScore_ = 0;
  }
}

void AchievementManager::handleGameScoreChanged(int score) {
  lastGameScore_ = score;
  // The bomb word earns neither a length nor a word achievement, though its score still counts
  // below.
  if (lastWord_ != setting::TextConstants::BOMB_WORD && !lastWord_.empty()) {
    const std::size_t length = lastWord_.size();
    // Words made of one letter, such as "aaa", earn no length achievement; case is ignored. The
    // empty check above makes the first letter readable.
    const bool oneLetterRepeated = std::all_of(lastWord_.begin(), lastWord_.end(), [this](char c) {
      return std::tolower(static_cast<unsigned char>(c)) == std::tolower(static_cast<unsigned char>(lastWord_[0]));
    });
    // Lengths 3 to 7 map to ids 21 to 25: "pizza" has 5 and gives 23, then also earns its own
    // achievement below.
    if (length >= 3 && length <= 7 && !oneLetterRepeated)
      tryToCompleteAchievement(C::ID_WORD_3_LETTERS + static_cast<int>(length) - 3);
    const std::string word = lowerCase(lastWord_);
    if (word == "game") {
      tryToCompleteAchievement(C::ID_WORD_GAME);
    } else if (word == "winner") {
      tryToCompleteAchievement(C::ID_WORD_WINNER);
    } else if (word == "pizza") {
      tryToCompleteAchievement(C::ID_WORD_PIZZA);
    } else if (word == "apple") {
      tryToCompleteAchievement(C::ID_WORD_APPLE);
    } else if (word == "time") {
      tryToCompleteAchievement(C::ID_WORD_TIME);
    }
  }
  // Outside the word test, so a score that came without a remembered word can still reach a band.
  tryToCompleteAchievement(scoreBandId(score));
}

// The event carries the goal that comes next, so the one just met is numbered one less: next 4
// means goal 3 was met and gives id 11. Without a next goal nothing is earned.
void AchievementManager::handleGoalAchieved(const std::shared_ptr<const IGoal>& next) {
  if (!next) return;
  tryToCompleteAchievement(levelGoalId(next->orderNumber() - 1));
}

void AchievementManager::handleAllTilesCleared() {
  // Raised before the test, so the first clear counts as 1 and gives id 16; from the sixth on
  // nothing more is earned.
  ++wholeClearCounter_;
  if (wholeClearCounter_ <= 5) tryToCompleteAchievement(C::ID_LEVEL_CLEAR_ALL_TILES_1 + wholeClearCounter_ - 1);
}

}  // namespace zandle::game
