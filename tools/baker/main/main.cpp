// The asset baker. "assets" bakes every packaged file into the assets root and checks them;
// "preloader" writes the loading screen's pictures as C++ source.
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <thread>

#include "baker/AssetChecks.h"
#include "baker/Baker.h"
#include "baker/Painter.h"
#include "baker/PreloaderPictures.h"
#include "baker/WorkPool.h"

// Returns 0 on success, 1 when baking or a check fails, and 2 for a missing or unknown mode.
int main(int argc, char** argv) {
  using namespace zandle::tools;
  if (argc < 2) {
    std::cerr << "usage: zandle_baker assets|preloader --option value ...\n";
    return 2;
  }
  std::string mode = argv[1];
  std::map<std::string, std::string> args;
  // Options are read in pairs; a last name without a value is ignored, and a repeated option keeps
  // its last value.
  for (int i = 2; i + 1 < argc; i += 2) {
    args[argv[i]] = argv[i + 1];
  }
  // Must precede the baking that uses the pool. hardware_concurrency() may return 0, which becomes
  // 2; 16 becomes 8.
  WorkPool::setThreads(std::min(8u, std::max(2u, std::thread::hardware_concurrency())));
  try {
    if (mode == "assets") {
      // An option that was not given reads as an empty string.
      Baker baker(
          {args["--source"], args["--out"], args["--sheets"], args["--font"], args["--words"], args["--blocklist"]});
      baker.run();
    } else if (mode == "preloader") {
      Painter::setFontFile(args["--font"]);
      PreloaderPictures::write(args["--out"]);
    } else {
      std::cerr << "zandle_baker: unknown mode " << mode << "\n";
      return 2;
    }
  } catch (const AssetCheckError& error) {
    std::cerr << "asset check failed: " << error.what() << "\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "asset baking failed: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
