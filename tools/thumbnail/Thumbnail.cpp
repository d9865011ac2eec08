/*
 * Reads a picture, shrinks it by averaging areas and writes it as a PNG with one byte a pixel. The
 * shrinking works on each axis apart, with weights computed once per axis. Saving first counts the
 * colours in coarse bins, splits the bins into boxes and then maps each pixel through its bin to a
 * palette entry. Pixels are four bytes, red, green and blue first; the fourth byte is averaged
 * when shrinking but ignored when saving. The three public methods share no state.
 */
#include "tools/thumbnail/Thumbnail.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/ImageDecoder.h"

namespace zandle::tools::thumbnail {
namespace {

// One source cell's part in a target cell: its index and the fraction of the target it fills.
struct Share {
  int from;
  double weight;
};

// For each of `to` target cells, the source cells it covers and how much of each, summing to one.
std::vector<std::vector<Share>> coverage(int from, int to) {
  std::vector<std::vector<Share>> cells(static_cast<std::size_t>(to));
  // From 5 cells to 2 the step is 2.5: the first target takes cells 0 and 1 whole and half of cell
  // 2, with weights 0.4, 0.4 and 0.2; the second takes the other half of cell 2, then cells 3 and
  // 4.
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double begin = i * step, end = (i + 1) * step;
    // The test against `from` keeps the last target inside the source if rounding puts its end
    // slightly beyond.
    for (int s = static_cast<int>(std::floor(begin)); s < from && s < end; ++s) {
      const double covered = std::min<double>(s + 1, end) - std::max<double>(s, begin);
      if (covered > 0) cells[static_cast<std::size_t>(i)].push_back({s, covered / step});
    }
  }
  return cells;
}

// The palette: colours counted at five bits a channel, boxes of them cut at the median of their
// longest side (the box with most pixels first) until there are 256, each colour the mean of its box.
constexpr int BITS = 5;
constexpr int SIDE = 1 << BITS;
constexpr std::size_t MAX_COLOURS = 256;

// Packs the top five bits of red, green and blue into 15 bits, red highest: (255, 128, 8) becomes
// 31, 16, 1 and so bin 32257.
int binOf(const std::uint8_t* pixel) {
  return ((pixel[0] >> (8 - BITS)) << (2 * BITS)) | ((pixel[1] >> (8 - BITS)) << BITS) | (pixel[2] >> (8 - BITS));
}
// Undoes the packing for one channel, shifting by 10, 5 or 0 bits.
int channelOf(int bin, int channel) { return (bin >> (BITS * (2 - channel))) & (SIDE - 1); }

// The sums keep the full eight-bit values, so a palette colour is finer than the bins it was
// grouped by.
struct Bin {
  std::uint64_t count = 0;
  std::uint64_t sum[3] = {0, 0, 0};
};

// The figures below hold only after `measure`, which must run again whenever `bins` changes. An
// extent of 0 means a single bin, which cannot be split.
struct Box {
  std::vector<int> bins;  // the occupied bins inside it
  std::uint64_t pixels = 0;
  int longest = 0, extent = 0;
};

void measure(Box& box, const std::vector<Bin>& bins) {
  int low[3] = {SIDE, SIDE, SIDE}, high[3] = {-1, -1, -1};
  box.pixels = 0;
  for (int bin : box.bins) {
    box.pixels += bins[static_cast<std::size_t>(bin)].count;
    for (int c = 0; c < 3; ++c) {
      low[c] = std::min(low[c], channelOf(bin, c));
      high[c] = std::max(high[c], channelOf(bin, c));
    }
  }
  // Starts below 0 so that a box of one bin still gets extent 0. On a tie the earlier channel
  // stays the longest.
  box.extent = -1;
  for (int c = 0; c < 3; ++c) {
    if (high[c] - low[c] > box.extent) {
      box.extent = high[c] - low[c];
      box.longest = c;
    }
  }
}

struct Indexed {
  std::vector<SDL_Color> palette;
  std::vector<std::uint8_t> indices;
};

Indexed quantize(const platform::Bitmap& picture) {
  std::vector<Bin> bins(static_cast<std::size_t>(SIDE) * SIDE * SIDE);
  const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* pixel = &picture.pixels[i * 4];
    auto& bin = bins[static_cast<std::size_t>(binOf(pixel))];
    ++bin.count;
    for (int c = 0; c < 3; ++c) bin.sum[c] += pixel[c];
  }
  std::vector<Box> boxes(1);
  for (int bin = 0; bin < static_cast<int>(bins.size()); ++bin) {
    if (bins[static_cast<std::size_t>(bin)].count) boxes.front().bins.push_back(bin);
  }
  measure(boxes.front(), bins);
  while (boxes.size() < MAX_COLOURS) {
    auto widest = boxes.end();
    for (auto box = boxes.begin(); box != boxes.end(); ++box) {
      // Takes the box with the most pixels among those that can still be split.
      if (box->extent > 0 && (widest == boxes.end() || box->pixels > widest->pixels)) widest = box;
    }
    // Every box is down to one bin, so the picture has fewer occupied bins than the palette has
    // room for.
    if (widest == boxes.end()) break;
    const int c = widest->longest;
    std::sort(widest->bins.begin(), widest->bins.end(),
              [c](int a, int b) { return channelOf(a, c) < channelOf(b, c); });
    // The cut falls between two different values of the side, as near the pixels' median as it can.
    std::uint64_t seen = 0;
    std::size_t cut = 1;
    // An extent above 0 guarantees two neighbours with different values, so a cut is found and
    // neither half is empty.
    for (std::size_t i = 0; i + 1 < widest->bins.size(); ++i) {
      seen += bins[static_cast<std::size_t>(widest->bins[i])].count;
      if (channelOf(widest->bins[i], c) != channelOf(widest->bins[i + 1], c)) {
        cut = i + 1;
        // With 10, 50 and 40 pixels at three values, the first boundary has seen 10 and goes on;
        // the second has seen 60, at least half of 100, and the box is cut into 60 and 40.
        if (seen * 2 >= widest->pixels) break;
      }
    }
    Box upper;
    upper.bins.assign(widest->bins.begin() + static_cast<std::ptrdiff_t>(cut), widest->bins.end());
    widest->bins.resize(cut);
    measure(*widest, bins);
    measure(upper, bins);
    // Comes last, because growing the vector may invalidate `widest`.
    boxes.push_back(std::move(upper));
  }

  Indexed result;
  std::vector<std::uint8_t> binIndex(bins.size(), 0);
  for (const auto& box : boxes) {
    std::uint64_t sum[3] = {0, 0, 0};
    for (int bin : box.bins) {
      for (int c = 0; c < 3; ++c) sum[c] += bins[static_cast<std::size_t>(bin)].sum[c];
    }
    // Adding half the divisor rounds to nearest: a sum of 5 over 2 pixels gives 3.
    const auto mean = [&](int c) {
      return static_cast<Uint8>(box.pixels ? (sum[c] + box.pixels / 2) / box.pixels : 0);
    };
    // The palette's size before the push is this box's index; with at most 256 boxes it is 255 or
    // less and fits a byte.
    for (int bin : box.bins) binIndex[static_cast<std::size_t>(bin)] = static_cast<std::uint8_t>(result.palette.size());
    result.palette.push_back(SDL_Color{mean(0), mean(1), mean(2), 255});
  }
  result.indices.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    result.indices[i] = binIndex[static_cast<std::size_t>(binOf(&picture.pixels[i * 4]))];
  return result;
}

}  // namespace

platform::Bitmap Thumbnail::shrink(const platform::Bitmap& source, int width) {
  // A width of 0 or less, or a source without rows, also returns a copy. Past this point the width
  // really shrinks, so a target column spans more than one source column.
  if (width <= 0 || width >= source.width || source.height <= 0) return source;
  // 682x1024 at width 200 gives 300.29, so 300 rows.
  const int height =
      std::max(1, static_cast<int>(std::lround(static_cast<double>(source.height) * width / source.width)));
  const auto columns = coverage(source.width, width);
  const auto rows = coverage(source.height, height);

  // Across first, into a buffer of whole source rows, then down.
  std::vector<double> across(static_cast<std::size_t>(width) * source.height * 4, 0.0);
  // The sums stay in floating point until both passes are done, so rounding happens once.
  for (int y = 0; y < source.height; ++y) {
    const std::uint8_t* in = &source.pixels[static_cast<std::size_t>(y) * source.width * 4];
    double* out = &across[static_cast<std::size_t>(y) * width * 4];
    for (int x = 0; x < width; ++x) {
      for (const auto& share : columns[static_cast<std::size_t>(x)]) {
        for (int c = 0; c < 4; ++c) out[x * 4 + c] += share.weight * in[share.from * 4 + c];
      }
    }
  }
  platform::Bitmap result{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    // Counts bytes, not pixels, since the four channels are treated alike.
    for (int x = 0; x < width * 4; ++x) {
      double sum = 0;
      for (const auto& share : rows[static_cast<std::size_t>(y)]) {
        sum += share.weight * across[static_cast<std::size_t>(share.from) * width * 4 + x];
      }
      result.pixels[static_cast<std::size_t>(y) * width * 4 + x] =
          static_cast<std::uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
    }
  }
  return result;
}

std::optional<platform::Bitmap> Thumbnail::load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return std::nullopt;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string why;
  const auto decoded = platform::ImageDecoder::decode(bytes, &why);
  if (!decoded) {
    if (error) *error = path + ": " + why;
    return std::nullopt;
  }
  return *decoded;
}

bool Thumbnail::save(const platform::Bitmap& picture, const std::string& path, std::string* error) {
  if (picture.width <= 0 || picture.height <= 0) {
    if (error) *error = "nothing to write to " + path;
    return false;
  }
  auto indexed = quantize(picture);
  // The deleter releases the surface on every way out, and the palette set below goes with it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 8, SDL_PIXELFORMAT_INDEX8), &SDL_FreeSurface);
  bool written = surface && SDL_SetPaletteColors(surface->format->palette, indexed.palette.data(), 0,
                                                 static_cast<int>(indexed.palette.size())) == 0;
  if (written) {
    for (int y = 0; y < picture.height; ++y) {
      // Copied row by row because a surface row may be padded: a width of 201 can have a pitch of
      // 204.
      std::copy_n(&indexed.indices[static_cast<std::size_t>(y) * picture.width], picture.width,
                  static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    }
    written = IMG_SavePNG(surface.get(), path.c_str()) == 0;
  }
  if (!written && error) *error = "cannot write " + path + ": " + SDL_GetError();
  return written;
}

}  // namespace zandle::tools::thumbnail
