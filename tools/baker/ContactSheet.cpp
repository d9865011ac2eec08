#include "baker/ContactSheet.h"

namespace zandle::tools {

void ContactSheet::write(const std::string&, const std::vector<Picture>&, const std::vector<BakedAtlas>&,
                         const std::string&) {}

}  // namespace zandle::tools
