#pragma once

#include <memory>
#include <string>

#include "core/crypto/IPad.h"
#include "core/crypto/utils/EncryptedString.h"
#include "core/encryption/IEncryptionManager.h"
#include "platform/Random.h"

namespace zandle::core::encryption {

// The encryption service: by default AES-256 in ECB mode, the text filled with zero bytes to whole
// blocks (always at least one byte), and no key until one is set.
class EcryptionManager final : public IEncryptionManager {
 public:
  static constexpr const char* DEFAULT_TYPE = "aes-256-ecb";

  explicit EcryptionManager(std::shared_ptr<platform::Random> random = platform::Random::standard());

  std::string encrypt(const std::string& text) override;
  // Gives the text without the zero bytes that `encrypt` appended.
  std::string decrypt(const std::string& text) override;
  void setKey(const std::string& base64Key) override;
  std::string type() const override { return _type; }
  void setType(const std::string& type) override { _type = type; }
  std::shared_ptr<crypto::IPad> pad() const override { return _pad; }
  void setPad(std::shared_ptr<crypto::IPad> pad) override { _pad = std::move(pad); }

 private:
  std::vector<unsigned char> keyBytes() const;

  std::shared_ptr<platform::Random> random_;
  std::string _type = DEFAULT_TYPE;
  std::unique_ptr<crypto::EncryptedString> _key;
  std::shared_ptr<crypto::IPad> _pad;
};

}  // namespace zandle::core::encryption
