#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "core/assets/fileManager/IFile.h"

namespace zandle::core::assets {

// One creation request. The bitmap is the file's own, shared and never copied; the manager lets go
// of it once it is uploaded.
class TextureCreateData {
 public:
  // Told once the name's creation has ended: true when the entry is registered and can be fetched,
  // false when it failed or was cancelled.
  using Callback = std::function<void(bool created)>;
  using Data = std::variant<std::monostate, BitmapPtr, Bytes>;

  TextureCreateData(std::string nameTexture, bool isAtlas, Data data, std::optional<std::string> config, int priority)
      : nameTexture(std::move(nameTexture)),
        isAtlas(isAtlas),
        data(std::move(data)),
        config(std::move(config)),
        priority(priority),
        atf(this->nameTexture.find(".atf", 1) != std::string::npos) {}

  const std::string nameTexture;
  const bool isAtlas;
  Data data;
  std::optional<std::string> config;
  const int priority;
  const bool atf;
};

}  // namespace zandle::core::assets
