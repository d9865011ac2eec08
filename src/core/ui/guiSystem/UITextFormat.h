/*
 * A plain value with a text's size, content and look, which UIText copies and builds its field
 * from.
 */
#pragma once

#include <cstdint>
#include <string>

namespace zandle::core::ui::guiSystem {

// How a control's text looks. The constructor takes align before bold.
struct UITextFormat {
  // Every argument has a default and the constructor is not explicit, so a lone int converts to a
  // format of that width.
  UITextFormat(int width = 0, int height = 0, std::string text = "", std::string fontName = "Verdana",
               double fontSize = 12, std::uint32_t color = 0, std::string align = "left", bool bold = false)
      : width(width),
        height(height),
        text(std::move(text)),
        fontName(std::move(fontName)),
        fontSize(fontSize),
        color(color),
        bold(bold),
        align(std::move(align)) {}

  int width;
  int height;
  std::string text;
  std::string fontName;
  double fontSize;
  std::uint32_t color;
  bool bold;
  std::string align;
};

}  // namespace zandle::core::ui::guiSystem
