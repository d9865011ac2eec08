// libFuzzer entry for the zip walk: any bytes must give either a clean error or entries, never a read
// out of bounds or an unbounded allocation.
#include <cstddef>
#include <cstdint>

#include "core/assets/fileManager/ZipArchiveReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = zandle::core::assets::ZipArchiveReader::read({data, size});
  if (!result.ok() && !result.entries.empty()) __builtin_trap();
  return 0;
}
