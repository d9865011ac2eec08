#pragma once

#include <memory>
#include <string>

#include "platform/Random.h"

namespace zandle::core::crypto {

// A text kept in memory only reversed between two copies of a random marker drawn at each set.
class EncryptedString {
 public:
  explicit EncryptedString(const std::string& initialValue = "",
                           std::shared_ptr<platform::Random> random = platform::Random::standard());
  // The text may be a key: its masked copy is cleared before its memory goes.
  ~EncryptedString();
  EncryptedString(const EncryptedString&) = delete;
  EncryptedString& operator=(const EncryptedString&) = delete;

  std::string value() const;
  void setValue(const std::string& value);

 private:
  std::shared_ptr<platform::Random> random_;
  int marker_ = 0;
  std::string masked_;
};

}  // namespace zandle::core::crypto
