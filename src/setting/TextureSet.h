#pragma once

namespace zandle::setting {

// The texture set of this run (1 or 2), chosen once from the stage by the configurator. The asset
// paths, the screen and tile sizes and the tile hit radius all read it from here.
class TextureSet {
 public:
  static int index() { return index_; }
  static void setIndex(int index) { index_ = index; }

 private:
  static inline int index_ = 1;
};

}  // namespace zandle::setting
