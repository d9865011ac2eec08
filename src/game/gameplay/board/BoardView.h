/*
 * Stacks the board as separate sprites for background, covers, tiles and selection, and serves as
 * the object factory for its own pooled effects. The board drives it through IBoardView, while
 * touches enter at onTouch and have the weakly held controller as their receiver. The animation of
 * an emptied row or column is divided into delayed tile clips, a blick and a shadow, each with its
 * own start method, and the ids and pointers of that work are kept in the last fields. Build the
 * view with create, because the layer accessors need the sprites to exist.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/app/IScreenResolutionResolver.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/ITovEventBus.h"
#include "core/eventbus/Subscriptions.h"
#include "core/game/BaseTouchableGameObjectView.h"
#include "core/poolmanager/IObjectFactory.h"
#include "core/poolmanager/IPoolManager.h"
#include "core/sounds/ISoundManager.h"
#include "core/storage/IStorageManager.h"
#include "display/AnimationClock.h"
#include "display/Image.h"
#include "display/Tweener.h"
#include "game/gameplay/board/FrameAnimation.h"
#include "game/gameplay/board/IBoardView.h"
#include "game/gameplay/board/PoolableImage.h"
#include "setting/GameSettings.h"

namespace zandle::game {

// The picture of the board: the level's picture under 100 covers, the tile views, their arrows, and
// the animations of wiped tiles and cleared lines. Its timed effects run on the display framework's
// animation clock and tweens, never on the main loop.
class BoardView : public core::game::BaseTouchableGameObjectView,
                  public IBoardView,
                  public core::poolmanager::IObjectFactory {
 public:
  // Pool keys. createObject is told what to make only by such a string, so the four texts must
  // stay distinct for it to tell the kinds apart.
  static constexpr const char* POOL_MATCH_ANIMATION = "pooledObject.type.matchAnimation";
  static constexpr const char* POOL_EMPTY_LINE_TILE_ANIMATION = "pooledObject.type.emptyLineTileAnimation";
  static constexpr const char* POOL_EMPTY_TILE_COVER = "pooledObject.type.emptyTileCover";
  static constexpr const char* POOL_EMPTY_LINE_BLICK = "pooledObject.type.emptyLineBlick";
  static constexpr int ROWS = 10;
  static constexpr int COLUMNS = 10;

  // Held by shared_ptr, so the services live at least as long as the view; the settings are const
  // and can only be read here.
  struct Services {
    std::shared_ptr<core::assets::ITextureManager> textureManager;
    std::shared_ptr<core::storage::IStorageManager> storageManager;
    std::shared_ptr<core::poolmanager::IPoolManager> poolManager;
    std::shared_ptr<core::eventbus::ITovEventBus> eventBus;
    std::shared_ptr<core::sounds::ISoundManager> soundManager;
    std::shared_ptr<const setting::GameSettings> gameSettings;
    std::shared_ptr<core::app::IScreenResolutionResolver> resolver;
  };

  // Registers the pools, builds the layers and shows the picture of level 1.
  static std::shared_ptr<BoardView> create(Services services);
  explicit BoardView(Services services);  // use `create`

  void renderObject(double) override {}
  void attachToRoot(const std::shared_ptr<display::Sprite>& root) override;
  void registerTileView(const std::shared_ptr<ITileView>& tileView) override;
  void unregisterTileView(const std::shared_ptr<ITileView>& tileView) override;
  // The board owns its view, so a shared_ptr back to it would form a cycle that is never freed.
  // Lock the pointer at each use and expect it to be empty once the controller is gone.
  void setController(std::weak_ptr<IBoardViewController> controller) override { controller_ = std::move(controller); }
  BoardPoint getTilesOrigin() override;
  // Reads the tile sprite's current position without a null check, so the layers must be built
  // before the first call.
  BoardPoint getTileLayerPosition() const override { return {tiles_->x(), tiles_->y()}; }
  // Takes one tile per call; startMatchAnimation has no tile argument, so the tiles have to be
  // handed over here first.
  void prepareTileForMatchAnimation(const std::shared_ptr<ITile>& tile) override;
  void startMatchAnimation() override;
  void startEmptyRowAnimation(int row) override;
  void startEmptyColumnAnimation(int column) override;
  void reset() override;
  void updateBackgroundPicture(int levelNumber) override;
  int getFirstNonEmptyColumnIndex() const override;
  int getLastNonEmptyColumnIndex() const override;
  // The display framework follows one touch at a time.
  int getTouchesDownCount() const override;
  void loadUnfinishedSessionData() override;
  void saveUnfinishedSessionData() override;

  std::shared_ptr<core::poolmanager::IPoolable> createObject(const std::string& objectType,
                                                             const core::poolmanager::ObjectInfo& objectInfo) override;

  // What tests and the benchmark look at.
  const display::SpritePtr& backgroundLayer() const { return background_; }
  const display::SpritePtr& coverLayer() const { return cover_; }
  const display::SpritePtr& tileLayer() const { return tiles_; }
  const display::SpritePtr& selectionLayer() const { return selection_; }
  // Takes the column first and does no bounds check, unlike emptyColumnFlag, whose at() throws
  // std::out_of_range for a bad column.
  const display::ImagePtr& cover(int column, int row) const { return covers_[column][row]; }
  const display::ImagePtr& shadow() const { return shadow_; }
  const display::ImagePtr& backgroundPicture() const { return backgroundPicture_; }
  int emptyLineRowIndex() const { return emptyLineRowIndex_; }
  bool emptyColumnFlag(int column) const { return emptyColumnFlags_.at(column); }
  int delayedTileMatchAnimationsCount() const { return delayedTileMatchAnimationsCount_; }

 protected:
  void onCreated() override;
  void onTouch(display::TouchEvent& event) override;

 private:
  // Pairs a pooled clip with the id of its call on the animation clock, so that a delayed start
  // and its clip can be found together.
  struct LineClip {
    std::shared_ptr<FrameAnimation> clip;
    display::AnimationClock::CallId start = 0;
  };

  // Scales a length by the whole factor f_: with f_ at 2, 7.5 becomes 15, and with the initial 1
  // it is unchanged.
  double mri(double value) const { return value * f_; }
  int tileSize() const;
  void registerPools();
  std::shared_ptr<BoardView> selfView() { return self<BoardView>(); }

  void startTileMatchAnimationInt(const std::shared_ptr<FrameAnimation>& clip);
  void handleTileMatchAnimationComplete(const std::shared_ptr<FrameAnimation>& clip);
  void startEmptyLineTileAnimation(int column, int row, double delay);
  void handleEmptyLineTileAnimationComplete(const std::shared_ptr<FrameAnimation>& clip);
  // The index is a row when isRow is true and a column otherwise.
  void scheduleEmptyLineBlick(bool isRow, int index);
  void startEmptyLineBlick(bool isRow, int index);
  void handleEmptyLineBlickCompleted(const std::shared_ptr<PoolableImage>& blick);
  void updateEmptyLineShadowSize();
  void startEmptyLineShadowAnimation();
  void playEmptyLineSound();
  void takeBackLineAnimations();

  // Declared first and therefore destroyed last: the services are still held while the
  // subscriptions, clips and sprites below are released.
  Services s_;
  int f_ = 1;
  std::shared_ptr<display::TextureAtlas> gameAtlas_;
  std::shared_ptr<display::TextureAtlas> backsAtlas_;
  core::assets::SharedTextureList matchFrames_;
  core::assets::SharedTextureList emptyLineFrames_;

  display::SpritePtr background_;
  display::SpritePtr cover_;
  display::SpritePtr tiles_;
  display::SpritePtr selection_;
  display::ImagePtr backgroundPicture_;
  // Column first, then row. Both sizes are 10, so swapped indices compile and stay in range but
  // pick another cell: [2][7] is column 2, row 7.
  std::array<std::array<display::ImagePtr, ROWS>, COLUMNS> covers_{};
  display::ImagePtr shadow_;

  // Rows count from 0, so -1 is no row at all.
  int emptyLineRowIndex_ = -1;
  // One flag per column, set when its empty-column animation starts. With 0, 1 and 9 set, the
  // first non-empty column is 2 and the last is 8.
  std::array<bool, COLUMNS> emptyColumnFlags_{};
  int delayedTileMatchAnimationsCount_ = 0;
  BoardPoint tilesOrigin_;
  std::weak_ptr<IBoardViewController> controller_;
  // Weak, so that the view does not keep its root container alive.
  std::weak_ptr<display::Sprite> root_;

  // The clips' completions; each clip is heard from its start to its return to the pool.
  core::eventbus::Subscriptions clipSubscriptions_;
  // Empty-line work is tracked by stage: clips with their clock calls here, then blicks known only
  // by the id of a waiting call, then blicks that already have an image.
  std::vector<LineClip> lineClips_;
  std::vector<display::AnimationClock::CallId> pendingBlicks_;
  std::vector<std::shared_ptr<PoolableImage>> runningBlicks_;
  // Empty when no fade is recorded; the optional avoids reserving one id value to mean none.
  std::optional<display::Tweener::CallId> shadowFade_;
};

}  // namespace zandle::game
