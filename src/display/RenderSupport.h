#pragma once

#include <SDL.h>

#include <map>
#include <utility>
#include <vector>

#include "display/Matrix.h"

namespace zandle::display {

class DisplayObject;
class Texture;

// Draws the tree on an SDL renderer. Consecutive quads of one texture (or of plain colour) become one
// geometry call; alpha and tint travel per vertex.
class RenderSupport {
 public:
  explicit RenderSupport(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~RenderSupport();
  RenderSupport(const RenderSupport&) = delete;
  RenderSupport& operator=(const RenderSupport&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // SDL's software renderer: upright quads are drawn as copies there, and textures sampled nearest.
  static bool isSoftware(SDL_Renderer* renderer);

  void beginFrame();
  void endFrame();

  // Works out the object's transform and alpha and draws it (through its filter, if any).
  void renderObject(DisplayObject& object, const Matrix& parentMatrix, double parentAlpha);

  // A quad of `width` × `height` in the matrix's space, filled with a texture (or a colour without).
  void drawQuad(const Texture* texture, const Matrix& matrix, double width, double height, unsigned rgb, double alpha);
  void flush();

  // An offscreen target of the size, made on first use and kept for later frames.
  SDL_Texture* target(int width, int height);
  // The render targets lost their content or the device went: they are made again when asked for.
  void dropTargets();
  // Forgets the targets without releasing them: their renderer is gone already.
  void abandonTargets() { targets_.clear(); }
  // Draws into an offscreen target (cleared to transparent) until the matching pop.
  void pushTarget(SDL_Texture* texture);
  void popTarget();
  // The size of what is drawn into now, in drawing coordinates.
  SDL_Point outputSize() const;

  // Counted since `beginFrame`; the last frame's values stay readable after `endFrame`.
  int drawCalls() const { return drawCalls_; }
  int textureSwitches() const { return textureSwitches_; }
  int lastFrameDrawCalls() const { return lastDrawCalls_; }
  int lastFrameTextureSwitches() const { return lastTextureSwitches_; }
  // The quads asked for in the last frame (hidden and transparent objects ask for none).
  int lastFrameQuads() const { return lastQuads_; }
  // Outside the batcher (a filter's draw-back) counts too.
  void countDraw(SDL_Texture* texture);

 private:
  static constexpr double SOFTWARE_PIECE = 256;
  bool softwareRenderer();
  void copyQuad(const Texture* texture, SDL_Texture* handle, const Matrix& m, double width, double height, unsigned rgb,
                double alpha);
  bool softwareKnown_ = false;
  bool software_ = false;
  void bind(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  SDL_Texture* batchTexture_ = nullptr;
  SDL_Texture* lastBound_ = nullptr;
  bool anyBound_ = false;
  bool copyRun_ = false;  // the last quads went out as copies of batchTexture_
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0, textureSwitches_ = 0, lastDrawCalls_ = 0, lastTextureSwitches_ = 0;
  int quads_ = 0, lastQuads_ = 0;
  std::map<std::pair<int, int>, SDL_Texture*> targets_;
  std::vector<SDL_Texture*> targetStack_;
};

}  // namespace zandle::display
