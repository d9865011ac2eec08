/*
 * Stands in for the board's view in tests: each animation, reset, background, load or save request
 * becomes a line of text in one ordered list, and some also change state. Emptied columns are
 * flagged, which moves the first and last non-empty column the board can ask for. Match animations
 * are only counted when started; a later call from the test turns that count into completion
 * events on the gameplay topic.
 */
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/eventbus/ITovEventBus.h"
#include "core/storage/IStorageManager.h"
#include "game/gameplay/board/IBoardView.h"
#include "game/gameplay/event/EventBusConstants.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "setting/StorageConstants.h"

namespace zandle::game::testing {

// A board view that records the board's calls in order and keeps the column flags as the real one does,
// saving and restoring them under the real keys when given a store. The match animation's end is sent
// only when the test says so (`completeMatchAnimation`); the fingers down are the test's to count.
class RecordingBoardView : public IBoardView {
 public:
  // The layer position grows with the texture set: set 1 gives (10, 10), set 2 gives (20, 20).
  explicit RecordingBoardView(std::shared_ptr<core::eventbus::ITovEventBus> bus, int texturesSet = 1)
      : bus_(std::move(bus)), layer_{10.0 * texturesSet, 10.0 * texturesSet} {}

  void renderObject(double) override {}
  void attachToRoot(const std::shared_ptr<display::Sprite>& value) override { root = value; }
  void registerTileView(const std::shared_ptr<ITileView>& view) override {
    // A view registered twice is kept once, so the list's size counts distinct views.
    if (std::find(tileViews.begin(), tileViews.end(), view) == tileViews.end()) tileViews.push_back(view);
  }
  void unregisterTileView(const std::shared_ptr<ITileView>& view) override { std::erase(tileViews, view); }
  void setController(std::weak_ptr<IBoardViewController> value) override { controller = std::move(value); }
  BoardPoint getTilesOrigin() override { return origin; }
  BoardPoint getTileLayerPosition() const override { return layer_; }
  void prepareTileForMatchAnimation(const std::shared_ptr<ITile>& tile) override {
    // Column comes before row: a tile in column 3, row 4 is recorded as "match 3,4".
    calls.push_back("match " + std::to_string(tile->columnIndex()) + "," + std::to_string(tile->rowIndex()));
  }
  void startMatchAnimation() override {
    calls.push_back("startMatch");
    ++pendingMatchAnimations;
  }
  void startEmptyRowAnimation(int row) override { calls.push_back("row " + std::to_string(row)); }
  void startEmptyColumnAnimation(int column) override {
    calls.push_back("column " + std::to_string(column));
    // Flagged at once, with no animation to wait for. The index is not checked and must be 0 to 9.
    columnFlags[column] = true;
  }
  void reset() override {
    calls.push_back("reset");
    // Only the flags are cleared; the recorded calls and the pending match animations survive a
    // reset.
    columnFlags.fill(false);
  }
  void updateBackgroundPicture(int level) override { calls.push_back("background " + std::to_string(level)); }
  int getFirstNonEmptyColumnIndex() const override {
    for (int c = 0; c < 10; ++c) {
      if (!columnFlags[c]) return c;
    }
    // Every column is flagged as empty.
    return -1;
  }
  int getLastNonEmptyColumnIndex() const override {
    for (int c = 9; c >= 0; --c) {
      if (!columnFlags[c]) return c;
    }
    return -1;
  }
  int getTouchesDownCount() const override { return touchesDown; }
  void loadUnfinishedSessionData() override {
    calls.push_back("load");
    // The call is recorded even without a store, and the flags then stay as they were.
    if (!store) return;
    for (int c = 0; c < 10; ++c) {
      const auto flag = store->loadOrSetDefaultData(setting::StorageConstants::emptyColumnFlagKey(c), false);
      // A stored value that is not a boolean counts as not empty.
      columnFlags[c] = flag.is_boolean() && flag.get<bool>();
    }
  }
  void saveUnfinishedSessionData() override {
    calls.push_back("save");
    if (!store) return;
    for (int c = 0; c < 10; ++c) store->saveData(setting::StorageConstants::emptyColumnFlagKey(c), columnFlags[c]);
  }

  // What the real view does 0.3 s after `startMatchAnimation`: one end per start.
  void completeMatchAnimation() {
    while (pendingMatchAnimations > 0) {
      // Counted down before the event goes out, so a match animation started by a listener during
      // the dispatch adds to a correct count and is completed by this same loop.
      --pendingMatchAnimations;
      bus_->dispatchEvent(std::make_shared<GameplayEvent>(GameplayEvent::GAMEPLAY_TILES_MATCH_ANIMATION_COMPLETED),
                          EventBusConstants::TOPIC_GAMEPLAY);
    }
  }

  // Held weakly, so the view does not keep its controller alive; callers must lock it and handle
  // null.
  std::weak_ptr<IBoardViewController> controller;
  std::vector<std::shared_ptr<ITileView>> tileViews;
  std::vector<std::string> calls;
  // True marks a column as emptied; all start false.
  std::array<bool, 10> columnFlags{};
  int pendingMatchAnimations = 0;
  int touchesDown = 0;
  BoardPoint origin;
  std::shared_ptr<display::Sprite> root;
  // Null until a test sets it.
  std::shared_ptr<core::storage::IStorageManager> store;

 private:
  std::shared_ptr<core::eventbus::ITovEventBus> bus_;
  BoardPoint layer_;
};

}  // namespace zandle::game::testing
