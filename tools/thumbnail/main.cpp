// zandle-thumbnail IN.png OUT.png WIDTH: the picture shrunk to WIDTH pixels, the height in proportion.
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/thumbnail/Thumbnail.h"

int main(int argc, char** argv) {
  using zandle::tools::thumbnail::Thumbnail;
  if (argc != 4) {
    std::cerr << "usage: zandle-thumbnail IN.png OUT.png WIDTH\n";
    return 2;
  }
  char* end = nullptr;
  const long width = std::strtol(argv[3], &end, 10);
  // "200px" stops at the p. An empty text gives 0 and a huge number the largest long, and the
  // range refuses both.
  if (*end != '\0' || width < 1 || width > 100000) {
    std::cerr << "zandle-thumbnail: bad width " << argv[3] << "\n";
    return 2;
  }
  std::string error;
  const auto picture = Thumbnail::load(argv[1], &error);
  // The picture is used only once it has loaded. Either failure leaves its reason in the same
  // `error`.
  if (!picture || !Thumbnail::save(Thumbnail::shrink(*picture, static_cast<int>(width)), argv[2], &error)) {
    std::cerr << "zandle-thumbnail: " << error << "\n";
    return 1;
  }
  return 0;
}
