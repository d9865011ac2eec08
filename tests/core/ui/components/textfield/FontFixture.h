#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/common/ErrorLog.h"
#include "core/ui/components/textfield/TovBitmapFont.h"
#include "display/SceneFixture.h"
#include "display/TextureAtlas.h"
#include "support/LogCapture.h"

namespace zandle::test {

// A small synthetic font "T" over a test atlas, at native size 10 with a line height of 10:
// letters a to z are 8 by 10 and advance 10; "m" advances 37; "W" is 25 wide; the space and the tab
// advance 5 and have no image; "x" has no glyph. Kerning: "c" after "a" moves back 3.
class FontFixture : public display::test::SceneFixture {
 protected:
  FontFixture() : SceneFixture(64, 64) {
    core::ErrorLog::setCallback(
        [this](const std::string& message) { faults_.push_back(message.substr(0, message.find("\n    at "))); });
    atlas_ = std::make_shared<display::TextureAtlas>(solidTexture(256, 32, 0xFFFFFF), atlasXml());
    font_ = std::make_shared<core::ui::components::textfield::TovBitmapFont>(atlas_, description());
  }
  ~FontFixture() override { core::ErrorLog::setCallback(nullptr); }

  static std::string atlasXml() {
    std::string xml = "<TextureAtlas>";
    for (char c = 'a'; c <= 'z'; ++c) {
      if (c == 'x') continue;
      xml += "<SubTexture name=\"T_" + std::to_string(int(c)) + "\" x=\"" + std::to_string((c - 'a') * 9) +
             "\" y=\"0\" width=\"8\" height=\"10\"/>";
    }
    xml += "<SubTexture name=\"T_87\" x=\"0\" y=\"12\" width=\"25\" height=\"10\"/>";
    return xml + "</TextureAtlas>";
  }

  static std::string description(const std::string& info = "<info face=\"T\" size=\"10\"/>") {
    std::string xml = "<font>" + info + "<common lineHeight=\"10\" base=\"8\"/><chars>";
    for (char c = 'a'; c <= 'z'; ++c) {
      if (c == 'x') continue;
      xml += "<char id=\"" + std::to_string(int(c)) + "\" xoffset=\"0\" yoffset=\"0\" xadvance=\"" +
             (c == 'm' ? "37" : "10") + "\"/>";
    }
    xml += "<char id=\"87\" xoffset=\"0\" yoffset=\"0\" xadvance=\"26\"/>";
    xml +=
        "<char id=\"32\" xoffset=\"0\" yoffset=\"0\" xadvance=\"5\"/><char id=\"9\" xoffset=\"0\" yoffset=\"0\" "
        "xadvance=\"5\"/></chars>";
    xml += "<kernings><kerning first=\"97\" second=\"99\" amount=\"-3\"/></kernings></font>";
    return xml;
  }

  struct Glyph {
    int code;
    double x, y, scale;
  };

  // The glyph whose image an image of the layout shows.
  int codeOf(const display::DisplayObjectPtr& object) const {
    const auto image = std::dynamic_pointer_cast<display::Image>(object);
    if (!image) return -1;
    for (int code = 0; code < 128; ++code) {
      const auto glyph = font_->getChar(code);
      if (glyph && glyph->texture() == image->texture()) return code;
    }
    return -1;
  }

  std::vector<Glyph> glyphsOf(const display::Sprite& sprite) const {
    std::vector<Glyph> glyphs;
    for (std::size_t i = 0; i < sprite.numChildren(); ++i) {
      const auto& child = sprite.getChildAt(i);
      glyphs.push_back({codeOf(child), child->x(), child->y(), child->scaleX()});
    }
    return glyphs;
  }

  std::shared_ptr<display::TextureAtlas> atlas_;
  std::shared_ptr<core::ui::components::textfield::TovBitmapFont> font_;
  LogCapture log_;
  std::vector<std::string> faults_;
};

}  // namespace zandle::test
