#pragma once

#include <memory>
#include <string>

#include "core/IService.h"
#include "core/crypto/IPad.h"

namespace zandle::core::encryption {

// Texts to Base64 cipher texts and back, under a key given as Base64. Faults raise `crypto::CryptoError`.
class IEncryptionManager : public virtual core::IService {
 public:
  static constexpr const char* QUALIFIED_NAME = "zandle.core.encryption.IEncryptionManager";

  virtual std::string encrypt(const std::string& text) = 0;
  virtual std::string decrypt(const std::string& text) = 0;
  virtual void setKey(const std::string& base64Key) = 0;
  virtual std::string type() const = 0;
  virtual void setType(const std::string& type) = 0;
  virtual std::shared_ptr<crypto::IPad> pad() const = 0;
  virtual void setPad(std::shared_ptr<crypto::IPad> pad) = 0;
};

}  // namespace zandle::core::encryption
