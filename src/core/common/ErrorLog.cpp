/*
 * Sends a soft fault to one of three ends, decided at each call from a debug flag and a callback
 * slot shared by the whole program.
 */
#include "core/common/ErrorLog.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace zandle::core {
namespace {
// A function-local static is set up on first use, so the flag also works during other files'
// static initialisation.
bool& debugFlag() {
  static bool flag = false;
  return flag;
}
ErrorLog::Callback& callbackSlot() {
  static ErrorLog::Callback slot;
  return slot;
}

std::string callStack() {
  void* frames[32];
  const int count = ::backtrace(frames, 32);
  // backtrace_symbols() returns one allocated block for all the strings, so a single free()
  // releases them.
  std::unique_ptr<char*, decltype(&std::free)> symbols(::backtrace_symbols(frames, count), &std::free);
  std::string text;
  // Skip this helper and add() itself.
  for (int i = 2; i < count && symbols; ++i) {
    text += "\n    at ";
    text += symbols.get()[i];
  }
  return text;
}
}  // namespace

void ErrorLog::add(const std::string& message) {
  // Debug mode is tested first, so the callback is not called and no stack is gathered.
  if (debugFlag()) throw ErrorLogError(message);
  if (callbackSlot()) callbackSlot()(message + callStack());
}

bool ErrorLog::debugMode() { return debugFlag(); }
void ErrorLog::setDebugMode(bool on) { debugFlag() = on; }
void ErrorLog::setCallback(Callback callback) { callbackSlot() = std::move(callback); }
const ErrorLog::Callback& ErrorLog::callback() { return callbackSlot(); }

}  // namespace zandle::core
