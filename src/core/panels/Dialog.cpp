#include "core/panels/Dialog.h"

#include "display/TouchEvent.h"

namespace zandle::core::panels {

void Dialog::open() {
  PopupPanel::open();
  // Touches on the background are taken and do nothing.
  backgroundListening_.listenTo(_background, display::TouchEvent::TOUCH, self<Dialog>(),
                                [](Dialog&, platform::Event&) {});
}

void Dialog::close() {
  backgroundListening_.clear();
  PopupPanel::close();
}

}  // namespace zandle::core::panels
