#pragma once

#include <string>

namespace zandle::tools {

struct BakeOptions {
  std::string source;     // the repository: hand-written assets/ and assetsPlatformSpecific/
  std::string out;        // the assets root next to the executables
  std::string sheets;     // where the contact sheets go
  std::string font;       // the font file every glyph and lettering is drawn from
  std::string words;      // the dictionary the word list is filtered from
  std::string blocklist;  // words kept out of the list
};

}  // namespace zandle::tools
