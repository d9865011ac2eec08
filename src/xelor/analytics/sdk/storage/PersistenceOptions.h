#pragma once

namespace zandle::xelor::analytics::sdk {

// Flags for how a store keeps its values. Declared for the tracking factory's field; nothing reads them.
struct PersistenceOptions {
  static constexpr int Default = 0;
  static constexpr int Archived = 2;
  static constexpr int Encrypted = 4;
};

}  // namespace zandle::xelor::analytics::sdk
