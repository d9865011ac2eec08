#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace zandle::tools::test {

// The baked assets root: ZANDLE_ASSETS_DIR when the environment has it, else the one this build wrote.
inline std::string assetsRoot() {
  const char* root = std::getenv("ZANDLE_ASSETS_DIR");
  return root && *root ? root : ZANDLE_BUILT_ASSETS_DIR;
}

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace zandle::tools::test
