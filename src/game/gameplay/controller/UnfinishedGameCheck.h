#pragma once

#include <optional>
#include <string>

#include "core/storage/IStorageManager.h"

namespace zandle::game {

// Whether the stored unfinished game can be resumed as a whole: every value of its key's kind, each
// owner's own rules (the board's are those its restore applies) and the rules that tie the owners
// together. It reads with `loadData`, a missing key taking its default, and writes nothing.
class UnfinishedGameCheck {
 public:
  // The key of the first rule the save breaks, or none when it can be resumed.
  static std::optional<std::string> firstFailure(core::storage::IStorageManager& store);
};

}  // namespace zandle::game
