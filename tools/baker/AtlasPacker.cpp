/*
 * Finds positions for rectangles on a page by tracking the lower outline of what is already placed
 * and putting each new one where its bottom edge ends highest. The outer step sorts the
 * rectangles, tries a series of page widths on copies of the list and keeps the layout with the
 * smallest used area. Callers get the list back in packing order, not in the order they passed it.
 */
#include "baker/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zandle::tools {

namespace {

// One flat stretch of the outline: below y, the columns from x to x + width are free. The
// stretches run left to right and together span the page width.
struct Segment {
  int x;
  int y;
  int width;
};

}  // namespace

bool AtlasPacker::packInWidth(std::vector<PackRect>& rects, int width, int& height) {
  std::vector<Segment> skyline{{0, 0, width}};
  height = 0;
  for (PackRect& rect : rects) {
    if (rect.width > width) {
      return false;
    }
    // One past the limit, so a bottom edge at exactly MAX_SIDE still counts as a fit.
    int bestTop = MAX_SIDE + 1;
    int bestX = 0;
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < skyline.size(); ++i) {
      int x = skyline[i].x;
      if (x + rect.width > width) {
        break;
      }
      int top = 0;
      int covered = 0;
      // The rectangle rests on the lowest-reaching stretch it spans, so top is the largest y among
      // them. Space left under it beside that stretch is given up.
      for (std::size_t j = i; j < skyline.size() && covered < rect.width; ++j) {
        top = std::max(top, skyline[j].y);
        covered = skyline[j].x + skyline[j].width - x;
      }
      if (top + rect.height < bestTop + 0 || (top + rect.height == bestTop && x < bestX)) {
        bestTop = top + rect.height;
        bestX = x;
        bestIndex = i;
      }
    }
    if (bestTop > MAX_SIDE) {
      return false;
    }
    rect.x = bestX;
    rect.y = bestTop - rect.height;
    height = std::max(height, bestTop);
    // Raise the skyline under the new rectangle.
    Segment raised{bestX, bestTop, rect.width};
    std::vector<Segment> next(skyline.begin(), skyline.begin() + static_cast<std::ptrdiff_t>(bestIndex));
    next.push_back(raised);
    // Stretches wholly under the rectangle vanish and one that sticks out keeps its right part.
    // Placing 8x2 at x 0 on {0,5,6},{6,3,4} (x, y, width) gives {0,7,8},{8,3,2}.
    int end = bestX + rect.width;
    for (std::size_t j = bestIndex; j < skyline.size(); ++j) {
      int segEnd = skyline[j].x + skyline[j].width;
      if (segEnd <= end) {
        continue;
      }
      Segment rest = skyline[j];
      if (rest.x < end) {
        rest.width = segEnd - end;
        rest.x = end;
      }
      next.push_back(rest);
    }
    // Merge neighbours of equal height.
    skyline.clear();
    for (const Segment& seg : next) {
      if (!skyline.empty() && skyline.back().y == seg.y) {
        skyline.back().width += seg.width;
      } else {
        skyline.push_back(seg);
      }
    }
  }
  return true;
}

std::pair<int, int> AtlasPacker::pack(std::vector<PackRect>& rects, const std::string& atlasName) {
  // Tall rectangles go first, so later, shorter ones can fill in beside them. The name settles
  // equal sizes, which makes the layout repeatable.
  std::stable_sort(rects.begin(), rects.end(), [](const PackRect& a, const PackRect& b) {
    if (a.height != b.height) {
      return a.height > b.height;
    }
    if (a.width != b.width) {
      return a.width > b.width;
    }
    return a.name < b.name;
  });
  long long area = 0;
  int widest = 0;
  for (const PackRect& rect : rects) {
    area += static_cast<long long>(rect.width) * rect.height;
    widest = std::max(widest, rect.width);
  }
  int start = std::max(widest, static_cast<int>(std::sqrt(static_cast<double>(area))));
  std::vector<PackRect> best;
  long long bestArea = -1;
  std::pair<int, int> bestSize{0, 0};
  // Try a range of page widths and keep the smallest page.
  for (int step = 0; step < 24; ++step) {
    // Starts halfway between the widest rectangle and the side of a square of the total area, then
    // widens. With widest 100 and start 480, the widths are 290, 330, 370 and so on.
    int width = std::min(MAX_SIDE, widest + (start - widest) / 2 + step * std::max(16, start / 12));
    std::vector<PackRect> trial = rects;
    int height = 0;
    if (packInWidth(trial, width, height)) {
      int usedWidth = 0;
      for (const PackRect& rect : trial) {
        usedWidth = std::max(usedWidth, rect.x + rect.width);
      }
      long long pageArea = static_cast<long long>(usedWidth) * height;
      // The page is cropped to the columns in use before comparing, and a tie keeps the earlier,
      // narrower try.
      if (bestArea < 0 || pageArea < bestArea) {
        bestArea = pageArea;
        best = std::move(trial);
        bestSize = {usedWidth, height};
      }
    }
    if (width == MAX_SIDE) {
      break;
    }
  }
  if (bestArea < 0) {
    throw std::runtime_error(atlasName + ": the pictures do not fit on one page of at most " +
                             std::to_string(MAX_SIDE) + " px a side");
  }
  rects = std::move(best);
  return bestSize;
}

}  // namespace zandle::tools
