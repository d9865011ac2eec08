/*
 * Passes each line to one process-wide sink, or to standard error while none is set.
 */
#include "platform/Diagnostics.h"

#include <iostream>
#include <string>

namespace zandle::platform {
namespace {
Diagnostics::Sink& sink() {
  // Built on first use, so write also works during static initialization.
  static Diagnostics::Sink current;
  return current;
}
}  // namespace

void Diagnostics::write(std::string_view line) {
  if (sink()) {
    sink()(line);
    return;
  }
  std::cerr << line << '\n';
}

void Diagnostics::setSink(Sink newSink) { sink() = std::move(newSink); }
void Diagnostics::resetSink() { sink() = nullptr; }

}  // namespace zandle::platform
