/*
 * Turns display objects into SDL draws, gathering quads that share a texture into one batch. A
 * quad is either added to the pending vertices or, on the software renderer when upright, copied
 * at once. Both ways share the batch texture and the run flag, and each flushes the other's work
 * first so that the drawing order holds. Frames run from beginFrame to endFrame, which sends the
 * last batch and publishes the counts. Offscreen targets are cached by size and entered and left
 * through a stack.
 */
#include "display/RenderSupport.h"

#include <algorithm>
#include <cmath>

#include "display/BlurFilter.h"
#include "display/DisplayObject.h"
#include "display/Texture.h"

namespace zandle::display {

// Destroying an SDL renderer also frees its textures, so this object has to go before its renderer
// while it holds targets.
RenderSupport::~RenderSupport() { dropTargets(); }

void RenderSupport::beginFrame() {
  drawCalls_ = 0;
  textureSwitches_ = 0;
  quads_ = 0;
  anyBound_ = false;
  lastBound_ = nullptr;
  copyRun_ = false;
  vertices_.clear();
  indices_.clear();
}

void RenderSupport::endFrame() {
  // Sends the last batch before the counts are copied, so that it is included in them.
  flush();
  lastDrawCalls_ = drawCalls_;
  lastTextureSwitches_ = textureSwitches_;
  lastQuads_ = quads_;
}

// Multiplies transform and alpha down the tree; an invisible or fully transparent object is
// skipped along with its whole subtree.
void RenderSupport::renderObject(DisplayObject& object, const Matrix& parentMatrix, double parentAlpha) {
  if (!object.visible() || object.alpha() <= 0) return;
  const Matrix matrix = parentMatrix * object.transformationMatrix();
  const double alpha = parentAlpha * object.alpha();
  if (object.filter()) {
    // This copy keeps the filter alive even if the object's filter is replaced during the drawing.
    const auto filter = object.filter();
    filter->render(*this, object, matrix, alpha);
  } else {
    object.render(*this, matrix, alpha);
  }
}

void RenderSupport::bind(SDL_Texture* texture) {
  // A null texture stands for plain colour and is a valid last value, so anyBound_ is needed to
  // tell it from nothing bound yet.
  if (anyBound_ && texture == lastBound_) return;
  anyBound_ = true;
  lastBound_ = texture;
  ++textureSwitches_;
}

// Adds to the counts without sending anything to SDL.
void RenderSupport::countDraw(SDL_Texture* texture) {
  bind(texture);
  ++drawCalls_;
}

void RenderSupport::drawQuad(const Texture* texture, const Matrix& m, double width, double height, unsigned rgb,
                             double alpha) {
  ++quads_;
  SDL_Texture* handle = nullptr;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (texture) {
    handle = texture->handle();
    if (!handle) return;  // disposed or lost: nothing to show
    const auto& region = texture->region();
    const double rootWidth = texture->nativeWidth(), rootHeight = texture->nativeHeight();
    // The region becomes fractions of the root texture: x 64 and width 32 in a root 256 wide give
    // 0.25 to 0.375.
    u0 = static_cast<float>(region.x / rootWidth);
    v0 = static_cast<float>(region.y / rootHeight);
    u1 = static_cast<float>(region.right() / rootWidth);
    v1 = static_cast<float>(region.bottom() / rootHeight);
  }
  // A copy is upright and unmirrored, so rotated, skewed, flipped or empty quads go on to the
  // triangle path.
  if (softwareRenderer() && m.b == 0 && m.c == 0 && m.a * width > 0 && m.d * height > 0) {
    copyQuad(texture, handle, m, width, height, rgb, alpha);
    return;
  }
  // After a run of copies there are no vertices waiting, and the flush only ends the run, so that
  // this batch is counted as a draw of its own.
  if (copyRun_ || (!vertices_.empty() && handle != batchTexture_)) flush();
  batchTexture_ = handle;

  // The casts keep the low eight bits of each shift, so 0xFF8000 gives 255, 128 and 0; an alpha of
  // 0.5 rounds to 128.
  const SDL_Color color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
                        static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
  // SDL's software rasteriser can crash on large textured triangles, so there a quad is drawn as a
  // grid of pieces of at most SOFTWARE_PIECE pixels a side. The transform is affine, so the pieces
  // meet exactly.
  int columns = 1, rows = 1;
  if (softwareRenderer()) {
    const Point origin = m.apply(0, 0), right = m.apply(width, 0), down = m.apply(0, height);
    // Measured along the transformed edge and rounded up: an edge two and a half pieces long gets
    // three columns.
    columns =
        std::max(1, static_cast<int>(std::ceil(std::hypot(right.x - origin.x, right.y - origin.y) / SOFTWARE_PIECE)));
    rows = std::max(1, static_cast<int>(std::ceil(std::hypot(down.x - origin.x, down.y - origin.y) / SOFTWARE_PIECE)));
  }
  auto vertex = [&](double fx, double fy) {
    const Point p = m.apply(width * fx, height * fy);
    vertices_.push_back(SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)},
                                   color,
                                   {static_cast<float>(u0 + (u1 - u0) * fx), static_cast<float>(v0 + (v1 - v0) * fy)}});
  };
  // Earlier quads of the batch already hold vertices, so this quad's indices start after them.
  const int base = static_cast<int>(vertices_.size());
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c) vertex(static_cast<double>(c) / columns, static_cast<double>(r) / rows);
  const int stride = columns + 1;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int topLeft = base + r * stride + c;
      // Two triangles per cell. With two columns and one row the stride is 3, and the second cell
      // uses 1, 2, 4 and 2, 5, 4, counted from base.
      const int quad[6] = {topLeft, topLeft + 1, topLeft + stride, topLeft + 1, topLeft + stride + 1, topLeft + stride};
      indices_.insert(indices_.end(), quad, quad + 6);
    }
  }
}

void RenderSupport::copyQuad(const Texture* texture, SDL_Texture* handle, const Matrix& m, double width, double height,
                             unsigned rgb, double alpha) {
  // SDL's software triangles cost several times a blit per pixel, and most of what a frame draws is
  // upright rectangles, so those become copies. SDL keeps the tint and alpha with each queued copy.
  // A run of copies of one texture counts as one draw, as one batch would.
  if (!vertices_.empty() || !copyRun_ || handle != batchTexture_) {
    // Waiting triangles must reach SDL before the copy to stay beneath it. The flush also clears
    // copyRun_, so the flag is set after it.
    flush();
    bind(handle);
    ++drawCalls_;
    copyRun_ = true;
    batchTexture_ = handle;
  }
  const auto r = static_cast<Uint8>(rgb >> 16), g = static_cast<Uint8>(rgb >> 8), b = static_cast<Uint8>(rgb);
  const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  const SDL_FRect destination{static_cast<float>(m.tx), static_cast<float>(m.ty), static_cast<float>(m.a * width),
                              static_cast<float>(m.d * height)};
  if (!handle) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_RenderFillRectF(renderer_, &destination);
    return;
  }
  const auto& region = texture->region();
  // The copy takes its source in whole pixels of the root texture, unlike the fractions used for
  // triangles.
  const SDL_Rect source{static_cast<int>(std::lround(region.x)), static_cast<int>(std::lround(region.y)),
                        static_cast<int>(std::lround(region.width)), static_cast<int>(std::lround(region.height))};
  SDL_SetTextureColorMod(handle, r, g, b);
  SDL_SetTextureAlphaMod(handle, a);
  SDL_RenderCopyF(renderer_, handle, &source, &destination);
  // The copy took the modulation with it; the texture's other uses expect none.
  SDL_SetTextureColorMod(handle, 255, 255, 255);
  SDL_SetTextureAlphaMod(handle, 255);
}

bool RenderSupport::isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // Without a renderer, or when the query fails, the answer is no and quads are drawn as batched
  // triangles.
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool RenderSupport::softwareRenderer() {
  // Asked once and remembered, since drawQuad needs the answer for every quad it draws.
  if (!softwareKnown_) {
    software_ = isSoftware(renderer_);
    softwareKnown_ = true;
  }
  return software_;
}

void RenderSupport::flush() {
  // Cleared even when no vertices wait, because copies have already gone to SDL and only their run
  // has to end.
  copyRun_ = false;
  if (vertices_.empty()) return;
  bind(batchTexture_);
  // Untextured geometry uses the renderer's own blend mode, which pushTarget leaves at none; a
  // texture brings its own.
  if (!batchTexture_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

// The cache owns the texture, and the same size gives the same one again. A request for a new size
// may destroy the earlier targets while none is pushed, so a caller should not keep the pointer
// across such requests. Null means that SDL could not create it.
SDL_Texture* RenderSupport::target(int width, int height) {
  const auto key = std::make_pair(width, height);
  if (auto found = targets_.find(key); found != targets_.end()) return found->second;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // A screen that changes size now and then should not pile up targets.
  if (targets_.size() >= 4 && targetStack_.empty()) dropTargets();
  targets_.emplace(key, texture);
  return texture;
}

void RenderSupport::pushTarget(SDL_Texture* texture) {
  // Quads still waiting belong to the target in use until now, so they are sent before the switch.
  flush();
  // Null is stored when drawing goes to the window, and setting null later returns there.
  targetStack_.push_back(SDL_GetRenderTarget(renderer_));
  SDL_SetRenderTarget(renderer_, texture);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
}

void RenderSupport::popTarget() {
  // Sent while the pushed target is still current, so its last quads land in it.
  flush();
  if (targetStack_.empty()) return;
  SDL_SetRenderTarget(renderer_, targetStack_.back());
  targetStack_.pop_back();
}

SDL_Point RenderSupport::outputSize() const {
  SDL_Point size{0, 0};
  // Inside a pushed target its own size counts; otherwise the logical size, or the real output
  // size when no logical size is set.
  if (SDL_Texture* current = SDL_GetRenderTarget(renderer_)) {
    SDL_QueryTexture(current, nullptr, nullptr, &size.x, &size.y);
    return size;
  }
  SDL_RenderGetLogicalSize(renderer_, &size.x, &size.y);
  if (size.x == 0 || size.y == 0) SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

void RenderSupport::dropTargets() {
  for (auto& [size, texture] : targets_) SDL_DestroyTexture(texture);
  targets_.clear();
}

}  // namespace zandle::display
