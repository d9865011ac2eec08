#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "game/gameplay/board/support/BoardFixture.h"
#include "game/gameplay/powerup/IBombTilePowerup.h"

namespace zandle::game {
namespace {

using testing::BoardFixture;

constexpr const char* WORDS =
    "ate\r\nbat\r\nbee\r\nbet\r\ncat\r\neat\r\nsat\r\nsea\r\nsee\r\nset\r\ntab\r\ntea\r\n"
    "beat\r\nbest\r\ncast\r\neast\r\nseat\r\nbeast\r\nbests\r\n";
constexpr int BOARDS = 60;
constexpr int GESTURES_PER_BOARD = 80;

class RandomPlay {
 public:
  explicit RandomPlay(unsigned seed) : random_(seed), f_(randomRows(), WORDS) { f_.deal(); }

  void play() {
    for (int gesture = 0; gesture < GESTURES_PER_BOARD; ++gesture) {
      switch (pick(12)) {
        case 0:
        case 1:
          drag();
          break;
        case 2:
        case 3:
          spell();
          break;
        case 4:
        case 5:
          f_.touch(column_ = near(column_), row_ = near(row_));
          lift();
          check("tap");
          break;
        case 6:
          bomb();
          break;
        case 7:
          pausedGesture();
          break;
        case 8:
          f_.view->completeMatchAnimation();
          check("match end");
          break;
        case 9:
          steps(pick(40));
          break;
        case 10:
          secondFinger();
          break;
        case 11:
          saveAndRestore();
          break;
      }
      // Mostly the game goes on between gestures; now and then the next comes in the 0.3 s or the fall.
      if (pick(3) != 0) f_.view->completeMatchAnimation();
      steps(pick(40));
    }
    f_.board->setPaused(false);
    f_.view->completeMatchAnimation();
    steps(400);
    check("end");
    // Whatever touch ends were lost on the way, the board still hears a tap.
    f_.sendOnGameplay(GameplayEvent::GAMEPLAY_TILE_FORCE_SELECTION_TO_REMOVE);
    for (int c = 0; c < 10 && !::testing::Test::HasFailure(); ++c) {
      if (!f_.board->getTile(c, 9)) continue;
      f_.tap(c, 9);
      EXPECT_EQ(f_.board->getSelectedString(), f_.board->getTile(c, 9)->symbol()) << "a deaf board";
      break;
    }
    words += f_.count(GameplayEvent::GAMEPLAY_WORD_COLLAPSED);
    columns += f_.board->getEmptyColumnsCount();
    rows += f_.board->topEmptyRowsCount();
    bombs += static_cast<int>(std::count(f_.view->calls.begin(), f_.view->calls.end(), "startMatch")) -
             f_.count(GameplayEvent::GAMEPLAY_WORD_COLLAPSED);
  }

  static inline int words = 0;
  static inline int columns = 0;
  static inline int rows = 0;
  static inline int bombs = 0;

 private:
  int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  int near(int index) { return std::clamp(index + pick(3) - 1, 0, 9); }

  std::vector<std::string> randomRows() {
    // Half the boards of two letters, where long one-letter words abound.
    const std::string letters = pick(2) == 0 ? "ab" : "aabceest";
    std::vector<std::string> rows(10, std::string(10, ' '));
    for (auto& row : rows) {
      for (char& letter : row) letter = letters[static_cast<std::size_t>(pick(static_cast<int>(letters.size())))];
    }
    return rows;
  }

  // Mostly on a tile; now and then off the tiles: an emptied cell or the board's frame.
  void drag() {
    column_ = pick(10);
    row_ = pick(10);
    if (pick(5) == 0) {
      f_.touchAt(pick(760) - 60, pick(760) - 60);
    } else {
      f_.touch(column_, row_);
    }
    check("touch");
    for (int moves = pick(8); moves > 0; --moves) {
      if (pick(6) == 0) {
        f_.movePoint(pick(760) - 60, pick(760) - 60);  // anywhere, the grid's surroundings too
      } else {
        column_ = near(column_);
        row_ = near(row_);
        f_.movePoint(BoardFixture::centre(column_) + pick(41) - 20, BoardFixture::centre(row_) + pick(41) - 20);
      }
      check("move");
      if (pick(10) == 0) steps(1);
    }
    lift();
    check("lift");
  }

  // Now and then the finger's end never reaches the board.
  void lift() { pick(8) == 0 ? f_.liftUnheard() : f_.lift(); }

  // A drag along neighbours of one letter: a word that counts, as long as it has three letters.
  void spell() {
    column_ = pick(10);
    row_ = pick(10);
    const auto first = f_.board->getTile(column_, row_);
    if (!first) return;
    const std::string letter = first->symbol();
    f_.touch(column_, row_);
    check("touch");
    std::vector<std::shared_ptr<ITile>> chain{first};
    for (int length = 2 + pick(30); length > 0; --length) {
      std::vector<std::pair<int, int>> next;
      for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
          const auto tile = f_.board->getTile(column_ + dc, row_ + dr);
          if (tile && tile->symbol() == letter && std::find(chain.begin(), chain.end(), tile) == chain.end()) {
            next.emplace_back(column_ + dc, row_ + dr);
          }
        }
      }
      if (next.empty()) break;
      std::tie(column_, row_) = next[static_cast<std::size_t>(pick(static_cast<int>(next.size())))];
      chain.push_back(f_.board->getTile(column_, row_));
      f_.move(column_, row_);
      check("move");
    }
    lift();
    check("lift");
  }

  void bomb() {
    const PowerupKind kind = typeid(IBombTilePowerup);
    for (int moves = 1 + pick(4); moves > 0; --moves) {
      f_.board->markTileByPowerup(pick(720) - 40, pick(720) - 40, kind);
      check("mark");
    }
    if (pick(2) == 0) f_.board->applyPowerupToMarkedTile(kind);
    check("bomb");
    if (pick(4) != 0) f_.board->clearPowerupMark();
    check("clear mark");
  }

  // A pause comes and goes around one gesture, as the screens that cover the game do.
  void pausedGesture() {
    f_.board->setPaused(true);
    check("pause");
    pick(2) == 0 ? drag() : bomb();
    f_.board->setPaused(false);
    check("resume");
  }

  void secondFinger() {
    f_.touch(column_, row_);
    const int c = pick(10);
    const int r = pick(10);
    f_.secondDown(c, r);
    f_.move(column_ = near(column_), row_ = near(row_));
    f_.secondUp(c, r);
    lift();
    check("second finger");
  }

  // At rest, in the 0.3 s after a wipe, or while tiles fall or slide: a save can come at any moment.
  void saveAndRestore() {
    if (pick(4) != 0) return;
    f_.store->writes.clear();
    f_.save();
    f_.restore();
    ASSERT_TRUE(f_.board->lastRestoreAccepted());
    check("restore");
  }

  void steps(int count) {
    // The controller stops the logic steps while the game is paused.
    // Steps at rest change nothing but the destruction of wiped tiles, so one is enough.
    for (int i = 0; i < count && !f_.board->paused(); ++i) {
      const bool moving = f_.motion->isMovementInProgress();
      f_.board->updateLogic(BoardFixture::STEP_MS);
      check("step");
      if (!moving) break;
    }
  }

  bool atRest() const { return f_.view->pendingMatchAnimations == 0 && !f_.motion->isMovementInProgress(); }

  // Plain comparisons, reported once: the check runs after every single step.
  void check(const char* what) {
    if (::testing::Test::HasFailure()) return;
    const std::string problem = findProblem();
    if (!problem.empty()) FAIL() << what << ": " << problem;
  }

  std::string findProblem() {
    const Board& board = *f_.board;
    const bool rest = atRest();
    int live = 0;
    for (int c = 0; c < 10; ++c) {
      bool seenTile = false;
      for (int r = 0; r < 10; ++r) {
        const auto& tile = board.getTile(c, r);
        if (!tile) {
          if (seenTile) return "a gap under a tile in column " + std::to_string(c);
          continue;
        }
        seenTile = true;
        if (tile->columnIndex() != c || tile->rowIndex() != r) return "a tile names another cell";
        if (!tile->deleted()) ++live;
        if (rest && tile->deleted()) return "a wiped tile left at rest";
        if (rest && (tile->view()->x() != c * 63 || tile->view()->y() != r * 63)) return "a tile off its cell at rest";
      }
    }
    if (static_cast<int>(f_.view->tileViews.size()) != live) return "tile views on the layer differ from live tiles";
    if (const auto marked = board.getTileMarkedByPowerup()) {
      if (board.getTile(marked->columnIndex(), marked->rowIndex()) != marked) return "a mark on a tile off the grid";
    }
    if (rest) {
      int left = 0;
      int right = 0;
      while (left < 5 && columnEmpty(left)) ++left;
      while (right < 5 && columnEmpty(9 - right)) ++right;
      if (board.topEmptyRowsCount() != board.getEmptyRowsCount()) return "empty top rows miscounted";
      if (board.leftEmptyColumnsCount() != left || board.rightEmptyColumnsCount() != right) {
        return "edge columns miscounted";
      }
      // Every emptied column has been animated, and no other.
      for (int c = 0; c < 10; ++c) {
        if (f_.view->columnFlags[c] != columnEmpty(c)) return "column " + std::to_string(c) + " animated wrongly";
      }
    }
    if (board.gameScore() < gameScore_ || board.levelScore() < levelScore_) return "a score went down";
    gameScore_ = board.gameScore();
    levelScore_ = board.levelScore();
    for (; seenEvents_ < f_.events.sent.size(); ++seenEvents_) {
      const auto& sent = f_.events.sent[seenEvents_];
      if (sent.type == GameplayEvent::GAMEPLAY_EMPTY_ROW_CREATED ||
          sent.type == GameplayEvent::GAMEPLAY_EMPTY_COLUMN_CREATED) {
        const int total = std::any_cast<int>(sent.data);
        if (total < lineTotal_) return "a line total went down";
        if (total > board.topEmptyRowsCount() + board.getEmptyColumnsCount()) return "a line total beyond the counters";
        lineTotal_ = total;
      }
    }
    return "";
  }

  bool columnEmpty(int c) const {
    for (int r = 0; r < 10; ++r) {
      if (f_.board->getTile(c, r)) return false;
    }
    return true;
  }

  std::mt19937 random_;
  BoardFixture f_;
  int column_ = 0;
  int row_ = 0;
  int gameScore_ = 0;
  int levelScore_ = 0;
  std::size_t seenEvents_ = 0;
  int lineTotal_ = 0;
};

TEST(BoardRandomPlayTest, InvariantsHoldAfterEveryStep) {
  for (int board = 0; board < BOARDS && !HasFailure(); ++board) {
    SCOPED_TRACE("board " + std::to_string(board));
    RandomPlay(static_cast<unsigned>(1000 + board)).play();
  }
  // The play reaches what it is meant to check: many words and bombs, emptied columns and rows.
  EXPECT_GT(RandomPlay::words, 200);
  EXPECT_GT(RandomPlay::bombs, 100);
  EXPECT_GT(RandomPlay::columns, 10);
  EXPECT_GT(RandomPlay::rows, 50);
}

}  // namespace
}  // namespace zandle::game
