#include "ui/widget/LabelValueRow.h"

namespace zandle::ui::widget {

LabelValueRow::LabelValueRow(double width, double height, const std::string& label, const std::string& fontName,
                             double fontSize) {
  const auto field = [&](const std::string& text, const char* align) {
    auto made = std::make_shared<TextField>(width, height, text, fontName, fontSize);
    made->setHAlign(align);
    made->setVAlign("center");
    made->setTouchable(false);
    addChild(made);
    return made;
  };
  label_ = field(label, "left");
  value_ = field("", "right");
}

}  // namespace zandle::ui::widget
