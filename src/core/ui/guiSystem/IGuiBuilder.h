#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "core/IService.h"
#include "core/ui/guiSystem/Control.h"

namespace zandle::core::ui::guiSystem {

using ControlDictionary = std::map<std::string, ControlPtr>;
using ControlDictionaryPtr = std::shared_ptr<ControlDictionary>;

// Turns a layout element into controls on a root container.
class IGuiBuilder : public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.ui.guiSystem.IGuiBuilder";

  // The controls built, by name (in the given dictionary when there is one).
  virtual ControlDictionaryPtr buildUI(const pugi::xml_node& element, const std::shared_ptr<display::Sprite>& root,
                                       ControlDictionaryPtr dictionary = nullptr, double scaleFactor = 1) = 0;
};

}  // namespace zandle::core::ui::guiSystem
