/*
 * Holds one glyph's metrics and answers how far it shifts after a given glyph; a pair without an
 * entry gives 0, so callers need not check first.
 */
#include "core/ui/components/textfield/TovBitmapChar.h"

namespace zandle::core::ui::components::textfield {

TovBitmapChar::TovBitmapChar(int charID, display::TexturePtr texture, double xOffset, double yOffset, double xAdvance)
    : charID_(charID), texture_(std::move(texture)), xOffset_(xOffset), yOffset_(yOffset), xAdvance_(xAdvance) {}

double TovBitmapChar::getKerning(int charID) const {
  if (kernings_.empty()) return 0;
  const auto found = kernings_.find(charID);
  return found == kernings_.end() ? 0 : found->second;
}

}  // namespace zandle::core::ui::components::textfield
