#pragma once

#include <string>
#include <vector>

#include "baker/BakeOptions.h"
#include "baker/BakedAtlas.h"
#include "baker/Picture.h"

namespace zandle::tools {

// Bakes every packaged file into the assets root, then checks the result.
class Baker {
 public:
  explicit Baker(BakeOptions options);
  void run();

  // Atlas pages of both sets, in the order they were written.
  const std::vector<BakedAtlas>& atlases() const { return atlases_; }

 private:
  void copyHandWritten() const;
  void bakeWords() const;
  void bakeAtlases(const std::vector<Picture>& pictures);
  void bakeFontDescriptions() const;
  std::string textureFolder(int set) const;

  BakeOptions options_;
  std::vector<BakedAtlas> atlases_;
};

}  // namespace zandle::tools
