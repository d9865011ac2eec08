/*
 * Shows the board in four layers, passes touches to the controller in the tile grid's coordinates,
 * and plays the effects of a wiped word and of an emptied row or column. The view is also the
 * factory for its own pools: clips, covers and glints are borrowed, run on the scene's animation
 * clock or tweener, and handed back when they end or the board is reset. The last emptied row and
 * the column flags record which lines are cleared; the shadow's place and size, and the covers
 * hidden after a load, follow from them.
 */
#include "game/gameplay/board/BoardView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/common/ErrorLog.h"
#include "core/poolmanager/QualifiedClassName.h"
#include "display/Scene.h"
#include "game/gameplay/event/GameplayEvents.h"
#include "game/gameplay/tile/AtlasPictures.h"
#include "game/gameplay/tile/TileConstants.h"
#include "setting/AssetsHelper.h"
#include "setting/SoundConstants.h"
#include "setting/StorageConstants.h"

namespace zandle::game {
namespace {

using core::poolmanager::qualifiedClassName;
using setting::StorageConstants;

// Each clip still outstanding pushes the next one back by this much, so the third tile of a word
// starts 0.1 s after the first.
constexpr double MATCH_STAGGER_S = 0.05;
constexpr double MATCH_COMPLETED_DELAY_S = 0.3;
constexpr double ROW_TILE_DELAY_S = 0.04;
constexpr double COLUMN_TILE_DELAY_S = 0.02;
constexpr double BLICK_DELAY_S = 1;
constexpr double BLICK_DURATION_S = 0.6;
constexpr double BLICK_ALPHA = 0.6;
constexpr double SHADOW_FADE_DELAY_S = 0.8;
constexpr double SHADOW_FADE_S = 0.3;
constexpr double SHADOW_ALPHA = 0.7;
constexpr double EMPTY_LINE_OFFSET = 24;

display::Scene& scene() { return display::Scene::current(); }

}  // namespace

std::shared_ptr<BoardView> BoardView::create(Services services) {
  return BaseTouchableGameObjectView::create<BoardView>(std::move(services));
}

BoardView::BoardView(Services services) : s_(std::move(services)) {
  f_ = s_.resolver ? s_.resolver->getAssetsSubFolderIndexForTextures() : setting::TextureSet::index();
}

int BoardView::tileSize() const { return TileConstants::TILE_SIZE(); }

// Pools are registered here and not in the constructor because the view passes a shared pointer to
// itself as their factory, and none can be had before construction ends. They must also exist
// before the cover loop below borrows from them.
void BoardView::onCreated() {
  BaseTouchableGameObjectView::onCreated();
  registerPools();

  background_ = std::make_shared<display::Sprite>();
  cover_ = std::make_shared<display::Sprite>();
  tiles_ = std::make_shared<display::Sprite>();
  tiles_->setX(mri(10));
  tiles_->setY(mri(10));
  // Arrows reach over their tiles' edges: they must never take a tile's touch.
  selection_ = std::make_shared<display::Sprite>();
  selection_->setTouchable(false);
  // The order of adding is the drawing order, back to front: background, covers, tiles, then the
  // selection arrows over everything.
  addChild(background_);
  addChild(cover_);
  addChild(tiles_);
  addChild(selection_);

  // The atlases come before the covers, since createObject takes the cover picture from gameAtlas_
  // when the pool needs a new object.
  if (s_.textureManager) {
    gameAtlas_ = s_.textureManager->getTextureAtlas(
        setting::AssetsHelper::getTexturePath(setting::AssetsHelper::ATLAS_GAMEPANEL_GRAPHIC));
    backsAtlas_ = s_.textureManager->getTextureAtlas(
        setting::AssetsHelper::getTexturePath(setting::AssetsHelper::ATLAS_GAMEBACKS_GRAPHIC));
  }
  updateBackgroundPicture(1);

  const double t = tileSize();
  for (int c = 0; c < COLUMNS; ++c) {
    for (int r = 0; r < ROWS; ++r) {
      auto cover = std::dynamic_pointer_cast<PoolableImage>(
          s_.poolManager->getObject(qualifiedClassName<PoolableImage>(), std::string(POOL_EMPTY_TILE_COVER)));
      // Covers sit in the board's own coordinates, so they add the margin that tiles_ carries as
      // its position. Their top margin is 9 where the tiles have 10, which puts each cover
      // slightly higher than its cell.
      cover->setX(mri(10) + c * t);
      cover->setY(mri(9) + r * t);
      cover_->addChild(cover);
      covers_[c][r] = cover;
    }
  }
  // Added after the covers in the same layer, so the shadow falls on them but stays beneath the
  // tiles.
  shadow_ = AtlasPictures::image(gameAtlas_, "shadow");
  shadow_->setVisible(false);
  shadow_->setTouchable(false);
  cover_->addChild(shadow_);
}

void BoardView::registerPools() {
  if (s_.textureManager) {
    core::assets::TextureList scratch;
    matchFrames_ = s_.textureManager->getTextures("tileMatchAnimation", scratch);
    core::assets::TextureList scratch2;
    emptyLineFrames_ = s_.textureManager->getTextures("emptyLineTileAnimation", scratch2);
  }
  // Missing frames are logged and the view carries on: the effects check for frames before they
  // borrow a clip, so the game plays without them.
  if (!matchFrames_ || matchFrames_->empty()) core::ErrorLog::add("frames not found, name = tileMatchAnimation");
  if (!emptyLineFrames_ || emptyLineFrames_->empty())
    core::ErrorLog::add("frames not found, name = emptyLineTileAnimation");
  const auto factory = std::static_pointer_cast<core::poolmanager::IObjectFactory>(selfView());
  const std::string clips = qualifiedClassName<FrameAnimation>();
  const std::string images = qualifiedClassName<PoolableImage>();
  s_.poolManager->registerObjectPool(clips, std::string(POOL_MATCH_ANIMATION), factory, 5, 1);
  s_.poolManager->registerObjectPool(clips, std::string(POOL_EMPTY_LINE_TILE_ANIMATION), factory, 10, 1);
  s_.poolManager->registerObjectPool(images, std::string(POOL_EMPTY_TILE_COVER), factory, 40, 1);
  s_.poolManager->registerObjectPool(images, std::string(POOL_EMPTY_LINE_BLICK), factory, 4, 1);
}

// Called by the pools to make an object. The type and the pool's name together choose what is
// made; an unknown name, or a clip without frames, gives null, so callers must check the frames
// before they ask for a clip.
std::shared_ptr<core::poolmanager::IPoolable> BoardView::createObject(const std::string& objectType,
                                                                      const core::poolmanager::ObjectInfo& objectInfo) {
  if (!objectInfo) return nullptr;
  if (objectType == qualifiedClassName<FrameAnimation>()) {
    if (*objectInfo == POOL_MATCH_ANIMATION && matchFrames_ && !matchFrames_->empty())
      return std::make_shared<FrameAnimation>(*objectInfo, 0, 0, *matchFrames_);
    if (*objectInfo == POOL_EMPTY_LINE_TILE_ANIMATION && emptyLineFrames_ && !emptyLineFrames_->empty()) {
      // The offset is negative, which starts the clip up and to the left of its cell;
      // startEmptyLineTileAnimation adds it through dx and dy.
      const int offset = static_cast<int>(-mri(EMPTY_LINE_OFFSET));
      return std::make_shared<FrameAnimation>(*objectInfo, offset, offset, *emptyLineFrames_);
    }
  } else if (objectType == qualifiedClassName<PoolableImage>()) {
    const char* name = *objectInfo == POOL_EMPTY_TILE_COVER   ? "emptyTileCover"
                       : *objectInfo == POOL_EMPTY_LINE_BLICK ? "emptyLineBlick1"
                                                              : nullptr;
    if (!name) return nullptr;
    auto texture = AtlasPictures::texture(gameAtlas_, name);
    // A missing picture is logged but an image is still made, so that the entries of covers_ can
    // be used without a null check.
    if (!texture) core::ErrorLog::add(std::string("picture not found, name = ") + name);
    return std::make_shared<PoolableImage>(std::move(texture), *objectInfo);
  }
  return nullptr;
}

// A null root just takes the view off the display.
void BoardView::attachToRoot(const std::shared_ptr<display::Sprite>& root) {
  root_ = root;
  const auto me = selfView();  // leaving the old parent must not drop the view
  removeFromParent();
  if (root) root->addChild(me);
}

void BoardView::registerTileView(const std::shared_ptr<ITileView>& tileView) {
  if (!tileView) return;
  const auto object = tileView->displayObject();
  // Taking the tile out and adding it again puts it last in the layer, in front of the other
  // tiles. Its arrows go to the selection layer instead, above every tile.
  if (object->parent() == tiles_.get()) tiles_->removeChild(object);
  tiles_->addChild(object);
  tileView->setConnectionsRoot(selection_);
}

void BoardView::unregisterTileView(const std::shared_ptr<ITileView>& tileView) {
  if (!tileView) return;
  const auto object = tileView->displayObject();
  // The parent is checked because the view may already have left this layer.
  if (object->parent() == tiles_.get()) tiles_->removeChild(object);
}

// Also stores the position for startEmptyLineBlick, which uses the value from the latest call here
// and does not ask again.
BoardPoint BoardView::getTilesOrigin() {
  tilesOrigin_ = {x(), y()};
  return tilesOrigin_;
}

// Places a match clip over the tile and schedules its start. The tile's view must still be on
// display, because the clip joins the same parent and copies its position; without a parent, a
// view or frames the tile gets no clip.
void BoardView::prepareTileForMatchAnimation(const std::shared_ptr<ITile>& tile) {
  const auto view = tile ? tile->view() : nullptr;
  if (!view) return;
  const auto object = view->displayObject();
  display::Sprite* parent = object->parent();
  if (!parent || !matchFrames_ || matchFrames_->empty()) return;
  auto clip = std::dynamic_pointer_cast<FrameAnimation>(
      s_.poolManager->getObject(qualifiedClassName<FrameAnimation>(), std::string(POOL_MATCH_ANIMATION)));
  // The listener and the delayed call hold the clip weakly, so neither keeps it alive, and both do
  // nothing once it is gone.
  std::weak_ptr<FrameAnimation> weakClip = clip;
  clipSubscriptions_.listenTo(clip, platform::Event::COMPLETE, std::weak_ptr<BoardView>(selfView()),
                              [weakClip](BoardView& self) {
                                if (auto held = weakClip.lock()) self.handleTileMatchAnimationComplete(held);
                              });
  clip->setVisible(true);
  clip->setX(view->x() + clip->dx());
  clip->setY(view->y() + clip->dy());
  parent->addChild(clip);
  scene().animationClock().delayCall(
      [weak = std::weak_ptr<BoardView>(selfView()), weakClip] {
        const auto self = weak.lock();
        const auto held = weakClip.lock();
        if (self && held) self->startTileMatchAnimationInt(held);
      },
      MATCH_STAGGER_S * delayedTileMatchAnimationsCount_, std::weak_ptr<BoardView>(selfView()));
  // Raised after the delay is worked out, so the first clip waits 0 s, the second 0.05 s and the
  // third 0.1 s. Each finished clip lowers it again, which brings the next word back to no delay
  // once all clips have ended.
  ++delayedTileMatchAnimationsCount_;
}

void BoardView::startTileMatchAnimationInt(const std::shared_ptr<FrameAnimation>& clip) {
  clip->play();
  scene().animationClock().add(clip);
}

// The listener is dropped before the clip goes back to the pool; otherwise the clip's next use
// would call this handler too and lower the count twice.
void BoardView::handleTileMatchAnimationComplete(const std::shared_ptr<FrameAnimation>& clip) {
  clipSubscriptions_.stopListeningTo(clip);
  scene().animationClock().remove(clip.get());
  s_.poolManager->returnObject(clip);
  --delayedTileMatchAnimationsCount_;
}

// Sends one event for the whole word after a fixed 0.3 s. It does not wait for the clips, whose
// number and stagger vary with the word's length.
void BoardView::startMatchAnimation() {
  scene().animationClock().delayCall(
      [weak = std::weak_ptr<BoardView>(selfView())] {
        if (const auto self = weak.lock(); self && self->s_.eventBus)
          core::eventbus::send<TilesMatchAnimationCompleted>(*self->s_.eventBus);
      },
      MATCH_COMPLETED_DELAY_S, std::weak_ptr<BoardView>(selfView()));
}

// The row is stored before the shadow is updated, as the shadow is placed from it. A load counts
// this row and all rows above it as cleared, so rows must empty from the top down. With ten
// columns the last clip starts 0.36 s after the first.
void BoardView::startEmptyRowAnimation(int row) {
  emptyLineRowIndex_ = row;
  for (int c = 0; c < COLUMNS; ++c) startEmptyLineTileAnimation(c, row, c * ROW_TILE_DELAY_S);
  scheduleEmptyLineBlick(true, row);
  playEmptyLineSound();
  updateEmptyLineShadowSize();
}

void BoardView::startEmptyColumnAnimation(int column) {
  // The flag is set before the shadow is updated, so that the shadow already leaves this column
  // out.
  if (column >= 0 && column < COLUMNS) emptyColumnFlags_[column] = true;
  for (int r = 0; r < ROWS; ++r) startEmptyLineTileAnimation(column, r, r * COLUMN_TILE_DELAY_S);
  scheduleEmptyLineBlick(false, column);
  playEmptyLineSound();
  updateEmptyLineShadowSize();
}

void BoardView::playEmptyLineSound() {
  if (s_.soundManager) s_.soundManager->playSound(setting::SoundConstants::SND_EMPTY_LINE);
}

void BoardView::startEmptyLineTileAnimation(int column, int row, double delay) {
  // The cell is used later as an index into covers_ with no further check, so a cell off the board
  // has to stop here.
  if (column < 0 || column >= COLUMNS || row < 0 || row >= ROWS) return;
  if (!emptyLineFrames_ || emptyLineFrames_->empty()) {
    // No clip to wait for: the cover goes when the clip would have started.
    scene().animationClock().delayCall(
        [weak = std::weak_ptr<BoardView>(selfView()), column, row] {
          if (const auto self = weak.lock()) self->covers_[column][row]->setVisible(false);
        },
        delay, std::weak_ptr<BoardView>(selfView()));
    return;
  }
  auto clip = std::dynamic_pointer_cast<FrameAnimation>(
      s_.poolManager->getObject(qualifiedClassName<FrameAnimation>(), std::string(POOL_EMPTY_LINE_TILE_ANIMATION)));
  // The clip carries its cell, so the completion handler knows which cover to hide.
  clip->setData(std::array<int, 2>{column, row});
  std::weak_ptr<FrameAnimation> weakClip = clip;
  const auto weakSelf = std::weak_ptr<BoardView>(selfView());
  clipSubscriptions_.listenTo(clip, platform::Event::COMPLETE, weakSelf, [weakClip](BoardView& self) {
    if (auto held = weakClip.lock()) self.handleEmptyLineTileAnimationComplete(held);
  });
  const double t = tileSize();
  clip->setVisible(true);
  // The clip is a child of tiles_, which already has the margin, so the plain cell position is
  // enough: column 3 starts three tile sizes in, plus the clip's own offset.
  clip->setX(column * t + clip->dx());
  clip->setY(row * t + clip->dy());
  tiles_->addChild(clip);
  const auto start = scene().animationClock().delayCall(
      [weakClip] {
        if (const auto held = weakClip.lock()) {
          held->play();
          scene().animationClock().add(held);
        }
      },
      delay, weakSelf);
  // The start call's id is kept with the clip so that takeBackLineAnimations can also stop a clip
  // that has not begun to play.
  lineClips_.push_back({clip, start});
}

void BoardView::handleEmptyLineTileAnimationComplete(const std::shared_ptr<FrameAnimation>& clip) {
  // This form of any_cast gives null for data of another type, in which case no cover is hidden.
  // The cell is read before the clip returns to the pool, where its next user sets its own.
  if (const auto* cell = std::any_cast<std::array<int, 2>>(&clip->data()))
    covers_[(*cell)[0]][(*cell)[1]]->setVisible(false);
  clipSubscriptions_.stopListeningTo(clip);
  scene().animationClock().remove(clip.get());
  std::erase_if(lineClips_, [&](const LineClip& entry) { return entry.clip == clip; });
  s_.poolManager->returnObject(clip);
}

void BoardView::scheduleEmptyLineBlick(bool isRow, int index) {
  auto& clock = scene().animationClock();
  // The id is known only once the call is made; the call finds itself by it.
  auto id = std::make_shared<display::AnimationClock::CallId>(0);
  *id = clock.delayCall(
      [weak = std::weak_ptr<BoardView>(selfView()), isRow, index, id] {
        const auto self = weak.lock();
        if (!self) return;
        // Once the call has run, its id must leave the list, which holds just the calls that can
        // still be cancelled.
        std::erase(self->pendingBlicks_, *id);
        self->startEmptyLineBlick(isRow, index);
      },
      BLICK_DELAY_S, std::weak_ptr<BoardView>(selfView()));
  pendingBlicks_.push_back(*id);
}

// Runs a glint eight tile sizes along the line while it brightens from nothing to 0.6, then
// returns it to the pool.
void BoardView::startEmptyLineBlick(bool isRow, int index) {
  auto blick = std::dynamic_pointer_cast<PoolableImage>(
      s_.poolManager->getObject(qualifiedClassName<PoolableImage>(), std::string(POOL_EMPTY_LINE_BLICK)));
  blick->setAlpha(0);
  tiles_->addChild(blick);
  runningBlicks_.push_back(blick);
  const double t = tileSize();
  const double ox = tilesOrigin_.x, oy = tilesOrigin_.y;
  display::Tweener::Property move;
  if (isRow) {
    blick->setX(ox);
    blick->setY(oy + index * t);
    move = {"x", ox + 8 * t};
  } else {
    // The quarter turn swings the picture's height to the left of its origin, so the glint starts
    // from the column's right edge: column 0 begins one tile size in.
    blick->setRotation(std::numbers::pi / 2);
    blick->setX(ox + (index + 1) * t);
    blick->setY(oy);
    move = {"y", oy + 8 * t};
  }
  std::weak_ptr<PoolableImage> weakBlick = blick;
  display::Tweener::Options options;
  options.ease = display::Ease::QuadIn;
  options.onComplete = [weak = std::weak_ptr<BoardView>(selfView()), weakBlick] {
    const auto self = weak.lock();
    const auto held = weakBlick.lock();
    if (self && held) self->handleEmptyLineBlickCompleted(held);
  };
  scene().tweener().to(blick, BLICK_DURATION_S, {move, {"alpha", BLICK_ALPHA}}, std::move(options));
}

void BoardView::handleEmptyLineBlickCompleted(const std::shared_ptr<PoolableImage>& blick) {
  blick->removeFromParent();
  std::erase(runningBlicks_, blick);
  s_.poolManager->returnObject(blick);
}

// Lays the shadow along the bottom edge of the last emptied row, from the first to the last column
// still in play. With row 2 emptied it lies three tile sizes down; with only columns 0 and 9
// flagged it is eight tile sizes wide.
void BoardView::updateEmptyLineShadowSize() {
  // The bottom row is empty too, so there is no tile left for a shadow to lie on.
  if (emptyLineRowIndex_ == ROWS - 1) {
    shadow_->setVisible(false);
    return;
  }
  // Before any row has emptied there is no edge to draw, so emptied columns alone show no shadow.
  if (emptyLineRowIndex_ < 0 || emptyLineRowIndex_ >= ROWS) return;
  const double t = tileSize();
  const int first = getFirstNonEmptyColumnIndex();
  const int last = getLastNonEmptyColumnIndex();
  const double y = tiles_->y() + (emptyLineRowIndex_ + 1) * t;
  // Must be read before setY below. When only a column has emptied, the height is unchanged and
  // the visible shadow is resized at once, without fading in again.
  const bool moved = shadow_->y() != y;
  shadow_->setX(tiles_->x() + first * t);
  shadow_->setY(y);
  shadow_->setScaleY(1);
  if (const auto texture = shadow_->texture()) shadow_->setScaleX((last - first + 1) * t / texture->width());
  if (moved || !shadow_->visible()) {
    shadow_->setAlpha(0);
    auto& tweener = scene().tweener();
    // A fade still waiting for the previous row is replaced, so just one can be pending.
    if (shadowFade_) tweener.killDelayedCall(*shadowFade_);
    shadowFade_ = tweener.delayedCall(
        SHADOW_FADE_DELAY_S,
        [weak = std::weak_ptr<BoardView>(selfView())] {
          if (const auto self = weak.lock()) self->startEmptyLineShadowAnimation();
        },
        std::weak_ptr<BoardView>(selfView()));
  }
  // Visible from now on but at zero alpha after a move, so nothing shows until the delayed fade
  // starts.
  shadow_->setVisible(true);
}

void BoardView::startEmptyLineShadowAnimation() {
  shadowFade_.reset();
  auto& tweener = scene().tweener();
  // Ends a fade still running from an earlier row, so that two tweens never drive the same alpha.
  tweener.killTweensOf(shadow_.get());
  tweener.to(shadow_, SHADOW_FADE_S, {{"alpha", SHADOW_ALPHA}});
}

// Stops every line effect, whether waiting or running, and returns its objects to the pools. Match
// clips are not touched; they end through their own completion.
void BoardView::takeBackLineAnimations() {
  auto& clock = scene().animationClock();
  auto& tweener = scene().tweener();
  for (const auto id : pendingBlicks_) clock.cancel(id);
  pendingBlicks_.clear();
  // The list is emptied before its objects are handed back, so nothing in the view still refers to
  // a glint the pool may lend again.
  const auto blicks = std::move(runningBlicks_);
  runningBlicks_.clear();
  for (const auto& blick : blicks) {
    // The tween goes first: if it lived on, its completion would return the same glint to the pool
    // a second time.
    tweener.killTweensOf(blick.get());
    blick->removeFromParent();
    s_.poolManager->returnObject(blick);
  }
  const auto clips = std::move(lineClips_);
  lineClips_.clear();
  for (const auto& entry : clips) {
    // The start call, the listener and the clock entry are all removed before the return, so none
    // of them can act on the clip once it is lent out again.
    clock.cancel(entry.start);
    clipSubscriptions_.stopListeningTo(entry.clip);
    clock.remove(entry.clip.get());
    s_.poolManager->returnObject(entry.clip);
  }
  if (shadowFade_) tweener.killDelayedCall(*shadowFade_);
  shadowFade_.reset();
  tweener.killTweensOf(shadow_.get());
}

void BoardView::reset() {
  // The last board's sweeps must not uncover cells of the next one.
  takeBackLineAnimations();
  for (auto& column : covers_)
    for (auto& cover : column) cover->setVisible(true);
  emptyColumnFlags_.fill(false);
  shadow_->setVisible(false);
  shadow_->setX(tiles_->x());
  // Stands for no emptied row, the value that also serves as the default when a session is loaded.
  emptyLineRowIndex_ = -1;
}

// Swaps the picture for the level's own. Without game settings every level gets picture 1.
void BoardView::updateBackgroundPicture(int levelNumber) {
  if (backgroundPicture_) {
    backgroundPicture_->removeFromParent(true);
    backgroundPicture_.reset();
  }
  const int index = s_.gameSettings ? s_.gameSettings->getBackgroundPictureIndexForLevel(levelNumber) : 1;
  backgroundPicture_ = AtlasPictures::image(backsAtlas_, "backPicture" + std::to_string(index));
  backgroundPicture_->setX(-mri(3));
  backgroundPicture_->setY(-mri(3));
  background_->addChild(backgroundPicture_);
}

// Gives -1 when every column is flagged, as does the search from the right.
int BoardView::getFirstNonEmptyColumnIndex() const {
  for (int c = 0; c < COLUMNS; ++c)
    if (!emptyColumnFlags_[c]) return c;
  return -1;
}

int BoardView::getLastNonEmptyColumnIndex() const {
  for (int c = COLUMNS - 1; c >= 0; --c)
    if (!emptyColumnFlags_[c]) return c;
  return -1;
}

// The scene tells only whether a touch is active, so the answer is 0 or 1 however many fingers are
// down. It is also 0 when there is no scene.
int BoardView::getTouchesDownCount() const {
  const auto* current = display::Scene::currentOrNull();
  return current && current->hasActiveTouch() ? 1 : 0;
}

// Turns a touch into whole units measured from the grid's top left corner and passes it on by
// phase; other phases are ignored. The controller is held weakly, and touches are dropped once it
// is gone.
void BoardView::onTouch(display::TouchEvent& event) {
  const display::Touch* touch = event.getTouch(this);
  if (!touch) return;
  const auto controller = controller_.lock();
  if (!controller) return;
  const display::Point at = touch->getLocation(*this);
  // Truncation goes toward zero, so a touch at -0.5, just outside the grid, becomes 0 and not -1.
  const int x = static_cast<int>(std::trunc(at.x - tiles_->x()));
  const int y = static_cast<int>(std::trunc(at.y - tiles_->y()));
  switch (touch->phase()) {
    case display::TouchPhase::Began:
      controller->onTapStart(x, y);
      break;
    case display::TouchPhase::Moved:
      controller->onTapMove(x, y);
      break;
    case display::TouchPhase::Ended:
      controller->onTapFinish(x, y);
      break;
  }
}

void BoardView::saveUnfinishedSessionData() {
  if (!s_.storageManager) return;
  auto& store = *s_.storageManager;
  store.saveData(StorageConstants::KEY_BOARDVIEW_EMPTYLINE_ROW_INDEX, emptyLineRowIndex_);
  for (int c = 0; c < COLUMNS; ++c) store.saveData(StorageConstants::emptyColumnFlagKey(c), emptyColumnFlags_[c]);
  // A cover whose sweep is still running is stored as visible; loading corrects that from the row
  // index and the column flags.
  for (int c = 0; c < COLUMNS; ++c)
    for (int r = 0; r < ROWS; ++r)
      store.saveData(StorageConstants::emptyTileCoverAtKey(c, r), covers_[c][r]->visible());
}

// Restores cleared lines in their finished state: no sweep or glint is played again.
void BoardView::loadUnfinishedSessionData() {
  if (!s_.storageManager) return;
  auto& store = *s_.storageManager;
  // A stored value of the wrong kind, or a row off the board, counts as absent.
  const auto row = store.loadOrSetDefaultData(StorageConstants::KEY_BOARDVIEW_EMPTYLINE_ROW_INDEX, -1);
  emptyLineRowIndex_ = -1;
  if (row.is_number_integer()) {
    // Read as a wide integer and checked before narrowing, so a huge stored number cannot wrap
    // round into a valid row.
    const auto value = row.get<long long>();
    if (value >= -1 && value < ROWS) emptyLineRowIndex_ = static_cast<int>(value);
  }
  for (int c = 0; c < COLUMNS; ++c) {
    const auto flag = store.loadOrSetDefaultData(StorageConstants::emptyColumnFlagKey(c), false);
    emptyColumnFlags_[c] = flag.is_boolean() && flag.get<bool>();
  }
  for (int c = 0; c < COLUMNS; ++c) {
    for (int r = 0; r < ROWS; ++r) {
      const auto shown = store.loadOrSetDefaultData(StorageConstants::emptyTileCoverAtKey(c, r), true);
      // A line saved mid-sweep is cleared all the same: its covers go whatever was stored.
      const bool cleared = emptyColumnFlags_[c] || r <= emptyLineRowIndex_;
      // With row 1 stored, rows 0 and 1 lose their covers whatever was saved for them, while a
      // cover in row 5 goes only if its column is flagged or false was stored for it.
      covers_[c][r]->setVisible(!cleared && !(shown.is_boolean() && !shown.get<bool>()));
    }
  }
  // Comes last because it reads the row index and column flags restored above.
  updateEmptyLineShadowSize();
}

}  // namespace zandle::game
