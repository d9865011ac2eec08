#pragma once

#include "setting/TextureSet.h"

namespace zandle::test {

// Sets the run's texture set for one scope and puts the one before it back at the end.
class ScopedTextureSet {
 public:
  explicit ScopedTextureSet(int index) : previous_(setting::TextureSet::index()) {
    setting::TextureSet::setIndex(index);
  }
  ~ScopedTextureSet() { setting::TextureSet::setIndex(previous_); }
  ScopedTextureSet(const ScopedTextureSet&) = delete;
  ScopedTextureSet& operator=(const ScopedTextureSet&) = delete;

 private:
  int previous_;
};

}  // namespace zandle::test
