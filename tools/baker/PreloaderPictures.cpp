#include "baker/PreloaderPictures.h"

#include "baker/TextFile.h"

namespace zandle::tools {

std::vector<Picture> PreloaderPictures::pictures() { return {}; }
void PreloaderPictures::write(const std::string& folder) {
    TextFile::write(folder + "/EmbeddedPreloaderPictures.h", "#pragma once\n");
    TextFile::write(folder + "/EmbeddedPreloaderPictures.cpp", "\n");
}

}  // namespace zandle::tools
