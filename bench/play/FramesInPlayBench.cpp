// Frames in play on the software renderer: the real game at 682x1024 (seed 7), played by tracing
// the longest word the word finder sees, as tools/bot does. A frame during a drag, during a collapse
// (tiles falling after a wipe, with the wipe's sweeps) and during a column slide (tiles moving
// sideways) is drawn again and again through the display layer, against a plain SDL loop that
// replays the very SDL calls that frame made (upright quads as SDL copies with their colour and
// alpha modulation, other quads as geometry, fills as rectangles): the layer's cost over SDL's own.
// Also the texture switches of each frame against the textures on screen, and the slowest 1 % of the
// whole level's frames (each a full turn: input, logic, animation and drawing).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "display/RenderSupport.h"
#include "display/Scene.h"
#include "game/gameplay/board/IBoard.h"
#include "game/gameplay/tile/ITile.h"
#include "platform/NativeStage.h"
#include "platform/Runtime.h"
#include "tools/bot/GameHarness.h"
#include "tools/words/BoardLetters.h"
#include "tools/words/WordFinder.h"

namespace {

// One SDL drawing call as the layer made it.
struct Call {
  // The kind decides which fields count. A Copy uses texture, source, destination and the colour;
  // a Geometry uses texture, vertices, indices and blend; a Fill uses destination, colour and
  // blend; a Clear uses the colour alone.
  enum Kind { Copy, Geometry, Fill, Clear } kind = Copy;
  SDL_Texture* texture = nullptr;
  SDL_Rect source{};
  SDL_FRect destination{};
  Uint8 r = 255, g = 255, b = 255, a = 255;
  // Not filled in for a Copy, and the replay does not read it there: the texture keeps its own
  // blend mode between recording and replay.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// Shared by the five wrappers below and switched on by compare() around a single layer frame.
// While it is off they only forward, so the timed rounds do not pay for building Call records.
bool recording = false;
std::vector<Call> recorded;

// RTLD_NEXT searches the libraries loaded after this program, so it finds SDL's own function;
// naming the function directly would call the wrapper again without end. The cast checks nothing,
// so F has to match SDL's signature exactly.
template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The layer's SDL calls pass through here on their way to SDL, so that a frame can be recorded.
extern "C" {
// The name and the C linkage match SDL's, which is what makes the layer's calls land here. The
// real function is looked up once, at the first call, and kept in the static.
int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect* target) {
  static const auto next =
      real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*)>("SDL_RenderCopyF");
  if (recording) {
    Call call;
    call.kind = Call::Copy;
    call.texture = texture;
    // A null source means the whole texture. Its size is written out so that the replay can pass a
    // rectangle every time: a 256x128 texture gives {0, 0, 256, 128}.
    if (source)
      call.source = *source;
    else
      SDL_QueryTexture(texture, nullptr, nullptr, &call.source.w, &call.source.h);
    if (target) call.destination = *target;
    // Colour and alpha modulation are state of the texture, not arguments of the call, so they are
    // read now, before a later draw changes them.
    SDL_GetTextureColorMod(texture, &call.r, &call.g, &call.b);
    SDL_GetTextureAlphaMod(texture, &call.a);
    recorded.push_back(std::move(call));
  }
  return next(renderer, texture, source, target);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect* target) {
  static const auto next =
      real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*)>("SDL_RenderCopy");
  if (recording) {
    Call call;
    call.kind = Call::Copy;
    call.texture = texture;
    if (source)
      call.source = *source;
    else
      SDL_QueryTexture(texture, nullptr, nullptr, &call.source.w, &call.source.h);
    // Whole pixels are widened to floats, so that both kinds of copy share one record and the
    // replay needs only SDL_RenderCopyF.
    if (target) call.destination = {float(target->x), float(target->y), float(target->w), float(target->h)};
    SDL_GetTextureColorMod(texture, &call.r, &call.g, &call.b);
    SDL_GetTextureAlphaMod(texture, &call.a);
    recorded.push_back(std::move(call));
  }
  return next(renderer, texture, source, target);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                       const int* indices, int indexCount) {
  static const auto next =
      real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int)>("SDL_RenderGeometry");
  if (recording) {
    Call call;
    call.kind = Call::Geometry;
    call.texture = texture;
    // The arrays belong to the caller and may be reused after this call, so they are copied.
    // Without indices the list stays empty, which the replay turns back into a null pointer.
    call.vertices.assign(vertices, vertices + count);
    if (indices) call.indices.assign(indices, indices + indexCount);
    SDL_GetRenderDrawBlendMode(renderer, &call.blend);
    recorded.push_back(std::move(call));
  }
  return next(renderer, texture, vertices, count, indices, indexCount);
}

int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect) {
  static const auto next = real<int (*)(SDL_Renderer*, const SDL_FRect*)>("SDL_RenderFillRectF");
  if (recording) {
    Call call;
    call.kind = Call::Fill;
    if (rect) call.destination = *rect;
    // A fill takes its colour and blend mode from the renderer's current state, so both are
    // recorded with the rectangle.
    SDL_GetRenderDrawColor(renderer, &call.r, &call.g, &call.b, &call.a);
    SDL_GetRenderDrawBlendMode(renderer, &call.blend);
    recorded.push_back(std::move(call));
  }
  return next(renderer, rect);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
  static const auto next = real<int (*)(SDL_Renderer*)>("SDL_RenderClear");
  if (recording) {
    Call call;
    call.kind = Call::Clear;
    // Clearing paints with the draw colour and ignores blending, so the colour is all there is to
    // keep.
    SDL_GetRenderDrawColor(renderer, &call.r, &call.g, &call.b, &call.a);
    recorded.push_back(std::move(call));
  }
  return next(renderer);
}
}

namespace {

using namespace zandle;

// The drawing of one turn, without its logic: the backend's clear, the display tree, the overlay.
void drawLayerFrame(platform::Runtime& runtime) {
  runtime.backend().beginDraw(runtime);
  if (runtime.hooks().drawScene) runtime.hooks().drawScene();
  if (auto* canvas = runtime.backend().overlayCanvas()) runtime.stage()->drawOverlay(*canvas);
  // SDL queues draw calls; the flush makes it carry them out inside the timed span. Nothing is
  // presented here, so the same frame can be drawn as often as needed.
  SDL_RenderFlush(runtime.backend().renderer());
}

// These calls also go through the wrappers above, so both sides of the comparison carry the same
// forwarding cost. Recording has to be off here, or each replayed call would be recorded again.
void drawPlainFrame(SDL_Renderer* renderer, const std::vector<Call>& calls) {
  for (const auto& call : calls) {
    switch (call.kind) {
      case Call::Clear:
        SDL_SetRenderDrawColor(renderer, call.r, call.g, call.b, call.a);
        SDL_RenderClear(renderer);
        break;
      case Call::Copy:
        SDL_SetTextureColorMod(call.texture, call.r, call.g, call.b);
        SDL_SetTextureAlphaMod(call.texture, call.a);
        SDL_RenderCopyF(renderer, call.texture, &call.source, &call.destination);
        // The modulation stays on the texture after the copy, so it is put back to neutral for
        // whoever draws with the texture next.
        SDL_SetTextureColorMod(call.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(call.texture, 255);
        break;
      case Call::Geometry:
        SDL_SetRenderDrawBlendMode(renderer, call.blend);
        // The indices are passed as null when none were recorded; SDL then takes the vertices in
        // order, three to a triangle.
        SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                           call.indices.empty() ? nullptr : call.indices.data(), static_cast<int>(call.indices.size()));
        break;
      case Call::Fill:
        SDL_SetRenderDrawBlendMode(renderer, call.blend);
        SDL_SetRenderDrawColor(renderer, call.r, call.g, call.b, call.a);
        SDL_RenderFillRectF(renderer, &call.destination);
        break;
    }
  }
  // The same flush as in drawLayerFrame, so that both timings cover the drawing itself and not
  // just the queueing.
  SDL_RenderFlush(renderer);
}

// While taken is false the other fields mean nothing. playLevel() also uses the flag to keep the
// first frame of each sort and skip the later ones.
struct Comparison {
  bool taken = false;
  double layerUs = 0, plainUs = 0;
  int drawCalls = 0, textureSwitches = 0, textures = 0, copies = 0, geometry = 0, fills = 0;
  long frame = 0;
  // The textures in the order the frame binds them, by size: the atlases are told apart by theirs.
  std::string order;
};

// The mean over the frames of one round: 40 frames in 20,000 us give 500 us. The steady clock is
// not moved by changes to the system time.
template <typename Draw>
double microsPerFrame(Draw draw, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) draw();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / frames;
}

// Measures the picture the game shows at this moment. It draws the layer's frame 202 times (one
// recorded, 5 rounds of 40, one for the counters) without running a turn, and the callers keep it
// outside timed(), so none of this enters the turn times.
Comparison compare(tools::bot::GameHarness& game) {
  auto& runtime = game.runtime();
  SDL_Renderer* renderer = runtime.backend().renderer();
  recorded.clear();
  recording = true;
  drawLayerFrame(runtime);
  recording = false;
  // Moved into a local list, so the replay reads something the wrappers do not touch. The next
  // compare() clears what is left in the global one.
  const std::vector<Call> calls = std::move(recorded);
  Comparison result;
  result.taken = true;
  result.frame = game.frames();
  std::set<SDL_Texture*> textures;
  for (const auto& call : calls) {
    if (call.texture) textures.insert(call.texture);
    result.copies += call.kind == Call::Copy;
    result.geometry += call.kind == Call::Geometry;
    result.fills += call.kind == Call::Fill;
  }
  result.textures = static_cast<int>(textures.size());
  // A texture is listed each time it differs from the one before, so A A B A gives three entries
  // although only two textures are on screen. Calls without a texture are skipped and do not break
  // a run.
  SDL_Texture* last = nullptr;
  for (const auto& call : calls) {
    if (!call.texture || call.texture == last) continue;
    last = call.texture;
    int w = 0, h = 0;
    SDL_QueryTexture(call.texture, nullptr, nullptr, &w, &h);
    result.order += (result.order.empty() ? "" : " ") + std::to_string(w) + "x" + std::to_string(h);
  }
  constexpr int FRAMES = 40;
  // Alternating rounds so that the machine's load falls on both alike; the best round of each counts.
  result.layerUs = result.plainUs = 1e300;
  // Other load on the machine can only add time, so the minimum is the fairest figure: each side
  // gets 5 rounds of 40 frames, and one quiet round is enough.
  for (int round = 0; round < 5; ++round) {
    result.layerUs = std::min(result.layerUs, microsPerFrame([&] { drawLayerFrame(runtime); }, FRAMES));
    result.plainUs = std::min(result.plainUs, microsPerFrame([&] { drawPlainFrame(renderer, calls); }, FRAMES));
  }
  auto& support = display::Scene::current().renderSupport();
  drawLayerFrame(runtime);
  result.drawCalls = support.lastFrameDrawCalls();
  result.textureSwitches = support.lastFrameTextureSwitches();
  return result;
}

// Where each tile's view stands, to tell falling tiles from sliding ones.
std::map<const void*, std::pair<double, double>> tilePlaces(const game::IBoard& board) {
  // Keyed by the tile's address and not by its cell, so a tile that has moved to another row or
  // column is still recognised. The address serves as identity only. Tiles without a view that is
  // a display object are left out.
  std::map<const void*, std::pair<double, double>> places;
  for (int column = 0; column < board.columnsCount(); ++column)
    for (int row = 0; row < board.rowsCount(); ++row)
      if (const auto tile = board.getTile(column, row); tile && tile->view())
        if (const auto* view = dynamic_cast<const display::DisplayObject*>(tile->view().get()))
          places[tile.get()] = {view->x(), view->y()};
  return places;
}

// turnMicros and turnWhat run in parallel: entry i of both is the same turn, so they have to be
// appended together. Each turn is also in exactly one of playMicros and afterMicros.
struct Level {
  Comparison drag, collapse, sweep, slide;
  std::vector<double> turnMicros;
  std::vector<double> playMicros;     // the turns while the level runs
  std::vector<double> afterMicros;    // the turns after its countdown, on the level-end screen
  std::vector<std::string> turnWhat;  // what each timed turn followed
  int words = 0;
  std::string failure;
};

// The process id keeps simultaneous runs apart and gives the same path at each call, so the
// benchmark can delete the folder that playLevel() used.
std::string dataFolder() { return "/tmp/zandle-frames-bench-" + std::to_string(::getpid()); }

Level playLevel() {
  Level level;
  tools::bot::GameHarness::Options options;
  options.assets = ZANDLE_BENCH_ASSETS_DIR;
  options.seed = 7;
  options.data = dataFolder();
  tools::bot::GameHarness game(options);
  const auto finder = tools::words::WordFinder::fromAssets(ZANDLE_BENCH_ASSETS_DIR);
  std::string doing = "waiting";
  // Every turn from Begin on is timed: the touches' turns, the settling after each word, the waits.
  const auto timed = [&](auto&& turn) {
    const auto start = std::chrono::steady_clock::now();
    const bool running = turn();
    // The time is taken before the state is read and the text is built, so this bookkeeping is not
    // measured. The state is the one after the turn: the turn that ends the level counts among
    // afterMicros.
    const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    const auto& support = display::Scene::current().renderSupport();
    (game.guiState() == "GameplayStart" ? level.playMicros : level.afterMicros).push_back(micros);
    level.turnMicros.push_back(micros);
    level.turnWhat.push_back(doing + ", state " + game.guiState() + ", " +
                             std::to_string(support.lastFrameDrawCalls()) + " draw calls, " +
                             std::to_string(support.lastFrameQuads()) + " quads");
    return running;
  };
  const auto timedFrame = [&] { return timed([&] { return game.frame(); }); };
  // Waits up to 600 frames for the button to have a centre, then taps it. These frames are not
  // timed, as they come before play.
  const auto tapButton = [&](const char* name) {
    double x = 0, y = 0;
    for (int tries = 0; tries < 600 && !game.buttonCentre(name, x, y); ++tries) game.frame();
    return game.tap(x, y) && game.framesFor(900);
  };
  if (!game.framesFor(500) || !tapButton("buttonPlay") || !tapButton("buttonBegin")) {
    level.failure = "could not begin the level: " + game.failure();
    return level;
  }
  while (game.guiState() == "GameplayStart") {
    const auto board = game.board();
    const auto found = finder.find(tools::words::BoardLetters::of(*board), 3, 7);
    // Points into found, which has to outlive it; both last for one pass of the loop.
    const tools::words::FoundWord* best = nullptr;
    // The strict comparison keeps the first of equally long words: with paths of 4, 6 and 6 tiles
    // the second word is traced.
    for (const auto& word : found)
      if (!best || word.path.size() > best->path.size()) best = &word;
    if (!best) {
      doing = "no word seen";
      // Lets up to 60 turns pass, fewer if a frame reports false, and then reads the board afresh.
      for (int i = 0; i < 60 && timedFrame();) ++i;
      continue;
    }
    std::vector<std::pair<double, double>> points;
    // All centres are worked out before the finger goes down, so nothing the trace changes can
    // shift the later points.
    for (const auto& place : best->path) {
      double x = 0, y = 0;
      game.tileCentre(place.column, place.row, x, y);
      points.emplace_back(x, y);
    }
    doing = "tracing \"" + best->word + "\"";
    // Each touch step is a timed turn of its own: a word of 5 tiles takes one down, four moves and
    // one up, six turns in all.
    timed([&] { return game.down(points[0].first, points[0].second); });
    for (std::size_t i = 1; i < points.size(); ++i) timed([&] { return game.move(points[i].first, points[i].second); });
    // Taken after the last move and before the lift, while the whole trace is still held. Words of
    // fewer than four tiles are passed over.
    if (!level.drag.taken && points.size() >= 4) level.drag = compare(game);
    timed([&] { return game.up(points.back().first, points.back().second); });
    ++level.words;
    // The starting point is the board right after the lift; from then on each turn is compared
    // with the one before it, which is why before is replaced at the end of each pass.
    auto before = tilePlaces(*board);
    const int linesBefore = board->getEmptyRowsCount() + board->getEmptyColumnsCount();
    int sweepIn = -1;
    for (int i = 0; i < 54; ++i) {
      doing = "turn " + std::to_string(i + 1) + " after the lift of \"" + best->word + "\"";
      if (!timedFrame()) break;
      const auto after = tilePlaces(*board);
      bool fell = false, slid = false;
      // Only tiles present both before and after the turn are compared. Wiped tiles are missing
      // from after, and new ones have no earlier place. A tile going from (100, 200) to (100, 212)
      // sets fell; a changed x sets slid.
      for (const auto& [tile, place] : after) {
        const auto was = before.find(tile);
        if (was == before.end()) continue;
        fell = fell || was->second.second != place.second;
        slid = slid || was->second.first != place.first;
      }
      // A turn with both movements counts as a slide, so the collapse sample holds vertical
      // movement only.
      if (slid && !level.slide.taken) level.slide = compare(game);
      if (fell && !slid && !level.collapse.taken) level.collapse = compare(game);
      // A line cleared: its sweep runs for a while; take a frame in its middle.
      if (sweepIn < 0 && board->getEmptyRowsCount() + board->getEmptyColumnsCount() > linesBefore) sweepIn = 12;
      // -1 means no line cleared yet. The turn that sees one sets 12 and counts down to 11 at
      // once, so the sample falls 11 turns later. The counter then rests at 0, so a second line
      // after the same word does not start it again.
      if (sweepIn > 0 && --sweepIn == 0 && !level.sweep.taken) level.sweep = compare(game);
      before = after;
    }
    if (game.guiState() != "GameplayStart") break;
  }
  if (!game.failure().empty()) level.failure = game.failure();
  return level;
}

// An untaken comparison has both times at zero and would print 0/0 as its ratio, hence the early
// return. With 650 us against 500 us the ratio is 1.30.
void report(const char* what, const Comparison& c) {
  if (!c.taken) {
    std::printf("%-9s: no such frame in the level\n", what);
    return;
  }
  std::printf(
      "%-9s: frame %ld, layer %.0f us, plain loop %.0f us, ratio %.2f (target 1.3 at most); %d draw calls, "
      "%d texture switches, %d textures on screen; SDL calls: %d copies, %d geometry, %d fills; textures in "
      "order: %s\n",
      what, c.frame, c.layerUs, c.plainUs, c.layerUs / c.plainUs, c.drawCalls, c.textureSwitches, c.textures, c.copies,
      c.geometry, c.fills, c.order.c_str());
}

// The time the library reports covers the whole playthrough, including the repeated drawing in
// compare(). The figures to read are the p99_play_us counter and the printed lines.
void BM_LevelInPlay(benchmark::State& state) {
  for (auto _ : state) {
    const Level level = playLevel();
    // Removed before the failure is looked at, so that a failed level leaves no folder behind
    // either. The harness is already gone, as it was local to playLevel().
    std::filesystem::remove_all(dataFolder());
    if (!level.failure.empty()) {
      state.SkipWithError(level.failure.c_str());
      return;
    }
    // Takes the list by value because it sorts it, and the level is const.
    const auto summary = [](const char* what, std::vector<double> turns) {
      if (turns.empty()) return 0.0;
      std::sort(turns.begin(), turns.end());
      // With 1000 turns this is index 990, leaving the ten slowest; with 50 turns it is 49,
      // leaving one.
      const std::size_t first = std::min(turns.size() - 1, static_cast<std::size_t>(0.99 * turns.size()));
      double sum = 0, slowSum = 0;
      // One pass fills two sums, split at first; adding the slow one back afterwards gives the
      // total for the mean.
      for (std::size_t i = 0; i < turns.size(); ++i) (i >= first ? slowSum : sum) += turns[i];
      sum += slowSum;
      std::printf(
          "%s: %zu turns, mean %.0f us, median %.0f us, slowest 1 %% from %.0f us (their mean %.0f us), "
          "slowest %.0f us\n",
          what, turns.size(), sum / turns.size(), turns[turns.size() / 2], turns[first],
          slowSum / (turns.size() - first), turns.back());
      return turns[first];
    };
    std::printf("level: %d words\n", level.words);
    state.counters["p99_play_us"] = summary("turns in play", level.playMicros);
    summary("turns after the countdown (level-end screen)", level.afterMicros);
    report("drag", level.drag);
    report("collapse", level.collapse);
    report("sweep", level.sweep);
    report("slide", level.slide);
    // Positions are sorted in place of times, so that each slow turn still leads to its
    // description. The printed number is the turn's place in the level, counted from 0.
    std::vector<std::size_t> slowest(level.turnMicros.size());
    for (std::size_t i = 0; i < slowest.size(); ++i) slowest[i] = i;
    std::sort(slowest.begin(), slowest.end(),
              [&](std::size_t a, std::size_t b) { return level.turnMicros[a] > level.turnMicros[b]; });
    for (std::size_t i = 0; i < std::min<std::size_t>(8, slowest.size()); ++i)
      std::printf("slow turn %zu: %.0f us, %s\n", slowest[i], level.turnMicros[slowest[i]],
                  level.turnWhat[slowest[i]].c_str());
  }
}
// Fixed at one iteration, because the library would otherwise choose the number of levels to play
// itself.
BENCHMARK(BM_LevelInPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
