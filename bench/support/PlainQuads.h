#pragma once

#include <SDL.h>

#include <vector>

#include "display/Matrix.h"
#include "display/Texture.h"

namespace zandle::bench {

// One picture as a plain loop of SDL calls draws it: the texture's region and the quad's corners in
// output pixels (top left, top right, bottom left, bottom right).
struct PlainQuad {
  SDL_Texture* texture;
  SDL_Rect source;
  SDL_Vertex vertices[4];
};

// The region of `texture` drawn through `matrix` at `alpha`, untinted.
inline PlainQuad plainQuad(const display::Texture& texture, const display::Matrix& matrix, double alpha) {
  const auto& region = texture.region();
  const float u0 = float(region.x / texture.nativeWidth()), v0 = float(region.y / texture.nativeHeight());
  const float u1 = float(region.right() / texture.nativeWidth()), v1 = float(region.bottom() / texture.nativeHeight());
  const SDL_Color color{255, 255, 255, static_cast<Uint8>(alpha * 255)};
  const auto at = [&](double x, double y) {
    const auto q = matrix.apply(x, y);
    return SDL_FPoint{float(q.x), float(q.y)};
  };
  const double w = region.width, h = region.height;
  return {texture.handle(),
          {int(region.x), int(region.y), int(region.width), int(region.height)},
          {{at(0, 0), color, {u0, v0}},
           {at(w, 0), color, {u1, v0}},
           {at(0, h), color, {u0, v1}},
           {at(w, h), color, {u1, v1}}}};
}

// The quads drawn with the calls the display layer makes for them: on the software renderer an upright
// quad is a copy with its alpha, anything else a textured geometry.
inline void drawPlain(SDL_Renderer* renderer, const std::vector<PlainQuad>& quads, bool software) {
  static const int indices[6] = {0, 1, 2, 1, 3, 2};
  for (const auto& quad : quads) {
    const auto& v = quad.vertices;
    const bool upright = v[0].position.y == v[1].position.y && v[0].position.x == v[2].position.x &&
                         v[1].position.x > v[0].position.x && v[2].position.y > v[0].position.y;
    if (!software || !upright) {
      SDL_RenderGeometry(renderer, quad.texture, quad.vertices, 4, indices, 6);
      continue;
    }
    const SDL_FRect target{v[0].position.x, v[0].position.y, v[1].position.x - v[0].position.x,
                           v[2].position.y - v[0].position.y};
    SDL_SetTextureAlphaMod(quad.texture, v[0].color.a);
    SDL_RenderCopyF(renderer, quad.texture, &quad.source, &target);
    SDL_SetTextureAlphaMod(quad.texture, 255);
  }
}

}  // namespace zandle::bench
