#pragma once

#include <string>
#include <utility>

namespace zandle::xelor::analytics::sdk {

// Who the player is at an identity provider. Read-only.
class UserIdentity {
 public:
  UserIdentity(std::string id, std::string provider) : id_(std::move(id)), provider_(std::move(provider)) {}

  const std::string& id() const { return id_; }
  const std::string& provider() const { return provider_; }

 private:
  std::string id_;
  std::string provider_;
};

}  // namespace zandle::xelor::analytics::sdk
