#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "baker/BakedAtlas.h"

namespace zandle::tools {

// A baked asset breaks a rule the game relies on; the message names the asset.
class AssetCheckError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The rules the game's code relies on, checked on the written files.
class AssetChecks {
 public:
  static constexpr long long PIXEL_BUDGET = 44'739'242;  // 256 MB at 6 bytes a pixel

  // Reads the baked tree back and checks it; throws AssetCheckError on the first broken rule.
  static void run(const std::string& assetsRoot);

  // Atlas rules over both texture sets: unique names, required names, doubling, frame sequences,
  // button pairs, level pictures, page sizes and the texture budget.
  static void checkAtlases(const std::vector<BakedAtlas>& atlases, const std::vector<int>& backgrounds);
  // A font description against the fonts atlas of its set.
  static void checkFont(const std::string& fileName, const std::string& xml, const BakedAtlas& fontsAtlas, int set);

  // Pictures the code stretches sideways must be horizontally uniform.
  static void checkStretchable(const std::string& assetsRoot, const std::vector<BakedAtlas>& atlases);

  static std::vector<BakedAtlas> readAtlases(const std::string& assetsRoot);
  static const std::vector<std::string>& requiredNames();
  static const std::vector<std::string>& framePrefixes();
  static const std::vector<std::string>& loadedAtlases(int set);
};

}  // namespace zandle::tools
