#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/crypto/IPad.h"

struct evp_cipher_st;

namespace zandle::core::crypto {

// A block cipher without an initialisation vector (the ECB modes), by its name, under one key.
// Every fault (unknown name, key of the wrong length, input not in whole blocks) is a `CryptoError`.
class Cipher {
 public:
  Cipher(const std::string& name, std::span<const unsigned char> key, std::shared_ptr<IPad> pad);
  ~Cipher();

  std::size_t getBlockSize() const { return blockSize_; }
  // Pads, then encrypts the buffer in place.
  void encrypt(std::vector<unsigned char>& buffer);
  // Decrypts the buffer in place, then removes the padding.
  void decrypt(std::vector<unsigned char>& buffer);

 private:
  struct CipherFree {
    void operator()(evp_cipher_st* cipher) const;
  };

  void run(std::vector<unsigned char>& buffer, bool encrypting);

  std::string name_;
  std::unique_ptr<evp_cipher_st, CipherFree> cipher_;
  std::vector<unsigned char> key_;
  std::shared_ptr<IPad> pad_;
  std::size_t blockSize_ = 0;
};

}  // namespace zandle::core::crypto
