/*
 * Encrypts texts to Base64 and decrypts them again under a key that is stored masked. Each call
 * unmasks and decodes the key afresh, builds a cipher for the current type and pad, and clears its
 * plain key copies on leaving. A new type, key or pad therefore takes effect at the next call.
 */
#include "core/encryption/EcryptionManager.h"

#include <openssl/crypto.h>

#include "core/crypto/Cipher.h"
#include "core/crypto/CryptoError.h"
#include "core/crypto/NullPad.h"
#include "core/crypto/utils/Base64.h"

namespace zandle::core::encryption {

namespace {

// Clears the plain key bytes when a call ends, however it ends.
struct KeyBytes {
  std::vector<unsigned char> bytes;
  ~KeyBytes() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

// The same for the key's Base64 text, which is the key as well.
struct KeyText {
  std::string text;
  ~KeyText() { OPENSSL_cleanse(text.data(), text.size()); }
};

}  // namespace

// The header declares random_ before _key, so it is already set when _key is built from it.
EcryptionManager::EcryptionManager(std::shared_ptr<platform::Random> random)
    : random_(std::move(random)),
      _key(std::make_unique<crypto::EncryptedString>("", random_)),
      _pad(std::make_shared<crypto::NullPad>()) {}

void EcryptionManager::setKey(const std::string& base64Key) {
  _key = std::make_unique<crypto::EncryptedString>(base64Key, random_);
}

std::vector<unsigned char> EcryptionManager::keyBytes() const {
  const KeyText key{_key->value()};
  // An unset key is stored as empty text, which Base64 would decode to zero bytes without
  // complaint, so it is caught here.
  if (key.text.empty()) throw crypto::CryptoError("no encryption key is set");
  try {
    return crypto::Base64::decode(key.text);
  } catch (const crypto::CryptoError& error) {
    throw crypto::CryptoError(std::string("the encryption key is ") + error.what());
  }
}

std::string EcryptionManager::encrypt(const std::string& text) {
  const KeyBytes key{keyBytes()};
  crypto::Cipher cipher(_type, key.bytes, _pad);
  std::vector<unsigned char> buffer(text.begin(), text.end());
  const std::size_t blockSize = cipher.getBlockSize();
  // Text that already fills its blocks gains a whole one: with 16-byte blocks, 5 bytes become 16
  // and 16 become 32.
  buffer.resize(buffer.size() + blockSize - buffer.size() % blockSize, 0);
  // Set at each call, before the cipher uses the pad, since setType or setPad may have changed
  // either one.
  if (_pad) _pad->setBlockSize(blockSize);
  cipher.encrypt(buffer);
  return crypto::Base64::encode(buffer);
}

std::string EcryptionManager::decrypt(const std::string& text) {
  const KeyBytes key{keyBytes()};
  crypto::Cipher cipher(_type, key.bytes, _pad);
  std::vector<unsigned char> buffer = crypto::Base64::decode(text);
  if (_pad) _pad->setBlockSize(cipher.getBlockSize());
  cipher.decrypt(buffer);
  while (!buffer.empty() && buffer.back() == 0) buffer.pop_back();
  return std::string(buffer.begin(), buffer.end());
}

}  // namespace zandle::core::encryption
