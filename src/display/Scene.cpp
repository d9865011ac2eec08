/*
 * Connects the display tree to the runtime, which calls back in to move the clocks, draw, restore
 * GPU resources and deliver input. Drawing and touch share the viewport and stage size: one maps
 * stage to output and the other inverts it, so the two must change together. The started flag
 * gates drawing, touches and the animation clock, but not tweens or keys. A file-level pointer
 * enforces the single scene and lets textures find their registry.
 */
#include "display/Scene.h"

#include <SDL_image.h>

#include <stdexcept>

#include "display/KeyboardEvent.h"
#include "display/TouchEvent.h"
#include "platform/Diagnostics.h"

namespace zandle::display {
namespace {
Scene* currentScene = nullptr;
}

std::shared_ptr<Scene> Scene::create(platform::Runtime& runtime) {
  std::shared_ptr<Scene> scene(new Scene(runtime));
  std::weak_ptr<Scene> weak = scene;
  // The task holds only a weak pointer, so a scene released before the next turn is not kept alive
  // just to build its root.
  runtime.deferred().post(scene, [weak] {
    if (auto live = weak.lock()) live->createRoot();
  });
  return scene;
}

Scene::Scene(platform::Runtime& runtime) : runtime_(runtime), stage_(std::make_shared<Stage>()) {
  // Throwing here, before anything is registered, leaves the existing scene's hooks and pointer
  // untouched, since the destructor does not run for a half-built object.
  if (currentScene) throw std::logic_error("Only one display scene may exist at a time");
  runtime.open();
  auto& native = *runtime.stage();
  const int width = native.fullScreenWidth() > 0 ? native.fullScreenWidth() : native.stageWidth();
  const int height = native.fullScreenHeight() > 0 ? native.fullScreenHeight() : native.stageHeight();
  viewport_ = {0, 0, static_cast<double>(width), static_cast<double>(height)};
  stage_->setStageSize(width, height);
  textures_ = std::make_unique<TextureRegistry>(runtime.backend().renderer());
  support_ = std::make_unique<RenderSupport>(runtime.backend().renderer());
  currentScene = this;

  // These callbacks capture a bare pointer and do not own the scene, so the destructor has to
  // clear them while the runtime still lives.
  auto& hooks = runtime.hooks();
  hooks.advanceAnimation = [this](double now) { advance(now); };
  hooks.drawScene = [this] { draw(); };
  hooks.restoreContext = [this] { restoreContext(); };
  hooks.restoreTargets = [this] { restoreTargets(); };
  auto& input = runtime.input();
  input.touch = [this](TouchPhase phase, double x, double y) { handleTouch(phase, x, y); };
  input.key = [this](int code, bool down) { handleKey(code, down); };
}

Scene::~Scene() {
  activeTouch_.reset();
  // The runtime may already be destroyed, so it is compared by address before the reference is
  // used. Only a living runtime has hooks to clear.
  if (platform::Runtime::hasCurrent() && &platform::Runtime::current() == &runtime_) {
    runtime_.hooks() = {};
    runtime_.input() = {};
  } else {
    // The runtime went first and its renderer with it, taking every GPU object along.
    support_->abandonTargets();
    textures_->abandonTextures();
  }
  support_.reset();
  textures_.reset();
  currentScene = nullptr;
}

Scene* Scene::currentOrNull() { return currentScene; }

Scene& Scene::current() {
  if (!currentScene) throw std::logic_error("No display scene exists");
  return *currentScene;
}

void Scene::createRoot() {
  if (root_) return;
  root_ = std::make_shared<Sprite>();
  stage_->addChild(root_);
  platform::Event created(ROOT_CREATED);
  dispatchEvent(created);
}

void Scene::forgetOwner(DisplayObject* object) {
  if (!object) return;
  // This cast gives the address of the complete object, so the key is the same whichever base
  // class pointer the caller holds.
  const void* owner = dynamic_cast<const void*>(object);
  tweener_.killTweensOf(object);
  tweener_.killDelayedCallsOf(owner);
  animationClock_.forgetOwner(owner);
  if (auto* animatable = dynamic_cast<IAnimatable*>(object)) animationClock_.remove(animatable);
}

// The first call counts as zero seconds, and a clock that steps back is clamped to zero: 1000 then
// 1016 gives 0.016 s, then 990 gives 0. The time is recorded while stopped too, so starting later
// causes no jump.
void Scene::advance(double nowMs) {
  const double seconds = lastAdvance_ ? std::max(0.0, (nowMs - *lastAdvance_) / 1000.0) : 0.0;
  lastAdvance_ = nowMs;
  // A callback may drop the last outside reference to the scene; this one keeps the members valid
  // until both clocks have moved.
  const auto hold = weak_from_this().lock();
  if (started_) animationClock_.advanceTime(seconds);
  tweener_.advanceTime(seconds);
}

void Scene::draw() {
  if (!started_ || !support_->renderer()) return;
  // Scales stage pixels to the viewport, then offsets them. With an 800 wide stage in a 1600 wide
  // viewport at x 10, stage x 100 lands on output x 210. A zero stage size falls back to a scale
  // of 1.
  const double sx = stage_->stageWidth() > 0 ? viewport_.width / stage_->stageWidth() : 1;
  const double sy = stage_->stageHeight() > 0 ? viewport_.height / stage_->stageHeight() : 1;
  const Matrix toOutput{sx, 0, 0, sy, viewport_.x, viewport_.y};
  support_->beginFrame();
  support_->renderObject(*stage_, toOutput, 1.0);
  support_->endFrame();
}

void Scene::restoreContext() {
  // Stale targets go before the textures are restored, so a restore hook that asks for a target
  // gets a new one.
  support_->dropTargets();
  if (auto* canvas = runtime_.backend().overlayCanvas()) canvas->releaseTextures();
  textures_->restoreTextures();
}

void Scene::restoreTargets() { support_->dropTargets(); }

void Scene::simulateContextLoss() {
  textures_->loseTextures();
  restoreContext();
}

void Scene::handleTouch(TouchPhase phase, double x, double y) {
  if (!started_) return;
  // The inverse of the mapping in draw: with that same viewport, output x 210 becomes (210 - 10) *
  // 800 / 1600 = 100.
  const double stageX = viewport_.width > 0 ? (x - viewport_.x) * stage_->stageWidth() / viewport_.width : x;
  const double stageY = viewport_.height > 0 ? (y - viewport_.y) * stage_->stageHeight() / viewport_.height : y;
  if (phase == TouchPhase::Began) {
    if (activeTouch_) return;  // one touch at a time
    DisplayObjectPtr target = stage_->hitTest({stageX, stageY});
    if (!target) target = stage_;
    // The chain is fixed now: later phases reach these objects even if the tree changes.
    std::vector<DisplayObjectPtr> chain{target};
    for (auto* node = target->parent(); node; node = node->parent()) chain.push_back(node->self());
    activeTouch_.emplace(nextTouchId_++, phase, stageX, stageY, std::move(chain));
  } else {
    if (!activeTouch_) return;
    activeTouch_->moveTo(phase, stageX, stageY);
  }
  // Handlers work from a copy, which keeps its chain even if the scene's touch changes during
  // dispatch. An ended touch is cleared first, so a handler already sees no active touch and a new
  // one may begin.
  const Touch touch = *activeTouch_;
  if (phase == TouchPhase::Ended) activeTouch_.reset();

  TouchEvent event({touch});
  // The target is first in the chain and dispatches the event itself, so the ancestors start from
  // the second entry.
  std::vector<std::shared_ptr<platform::EventDispatcher>> ancestors(touch.chain().begin() + 1, touch.chain().end());
  touch.target()->dispatchEventAlong(event, ancestors);
}

void Scene::handleKey(int keyCode, bool down) {
  if (down) return;
  KeyboardEvent event(KeyboardEvent::KEY_UP, keyCode);
  stage_->dispatchEvent(event);
}

platform::Bitmap Scene::capture() {
  SDL_Renderer* renderer = support_->renderer();
  platform::Bitmap bitmap;
  if (!renderer) return bitmap;
  // Reads come from the current render target, so the window's own must be selected before drawing
  // and reading back.
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const bool wasStarted = started_;
  // Draw returns early on a stopped scene, so the flag is raised for this one pass and then put
  // back.
  started_ = true;
  draw();
  started_ = wasStarted;
  if (auto* canvas = runtime_.backend().overlayCanvas()) runtime_.stage()->drawOverlay(*canvas);
  SDL_GetRendererOutputSize(renderer, &bitmap.width, &bitmap.height);
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    platform::Diagnostics::write(std::string("Cannot read the screen: ") + SDL_GetError());
    return {};
  }
  return bitmap;
}

bool Scene::saveScreenshot(const std::string& path) {
  platform::Bitmap bitmap = capture();
  if (bitmap.pixels.empty()) return false;
  // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it;
  // freeing the surface leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                            bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) platform::Diagnostics::write("Cannot save the screenshot " + path + ": " + SDL_GetError());
  if (surface) SDL_FreeSurface(surface);
  return saved;
}

}  // namespace zandle::display
