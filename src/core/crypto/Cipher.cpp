/*
 * Encrypts and decrypts buffers in place with an OpenSSL block cipher chosen by name. The
 * constructor checks the cipher's kind and the key's length, so run() can rely on both. encrypt()
 * pads before running and decrypt() unpads after it; without a pad object the caller must supply
 * whole blocks. Rejected input and library failures are thrown as CryptoError.
 */
#include "core/crypto/Cipher.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include "core/crypto/CryptoError.h"

namespace zandle::core::crypto {

namespace {

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

}  // namespace

Cipher::Cipher(const std::string& name, std::span<const unsigned char> key, std::shared_ptr<IPad> pad)
    : name_(name), key_(key.begin(), key.end()), pad_(std::move(pad)) {
  // The fetched cipher is an owned reference, which CipherFree gives back when the object goes.
  cipher_.reset(EVP_CIPHER_fetch(nullptr, name.c_str(), nullptr));
  if (!cipher_) {
    ERR_clear_error();  // leave no stale error for the next user of the library (HTTP)
    throw CryptoError("unknown cipher \"" + name + "\"");
  }
  const int blockSize = EVP_CIPHER_get_block_size(cipher_.get());
  const int keyLength = EVP_CIPHER_get_key_length(cipher_.get());
  // A block size of 1 marks a stream cipher or a mode that acts as one, and a non-zero IV length
  // marks a mode such as CBC. AES-128-ECB passes, with blocks of 16 bytes and no IV.
  if (blockSize <= 1 || EVP_CIPHER_get_iv_length(cipher_.get()) != 0) {
    throw CryptoError("cipher \"" + name + "\" is not a block cipher without an initialisation vector");
  }
  // The key is neither cut nor filled up: AES-128-ECB takes exactly 16 bytes, and 15 or 17 are
  // refused.
  if (key_.size() != static_cast<std::size_t>(keyLength)) {
    throw CryptoError("the key for \"" + name + "\" must be " + std::to_string(keyLength) + " bytes, not " +
                      std::to_string(key_.size()));
  }
  blockSize_ = static_cast<std::size_t>(blockSize);
}

void Cipher::CipherFree::operator()(evp_cipher_st* cipher) const { EVP_CIPHER_free(cipher); }

// Wipes the key copy before its memory is released; unlike a plain memset, this call is not
// optimised away.
Cipher::~Cipher() { OPENSSL_cleanse(key_.data(), key_.size()); }

void Cipher::encrypt(std::vector<unsigned char>& buffer) {
  if (pad_) pad_->pad(buffer);
  run(buffer, true);
}

void Cipher::decrypt(std::vector<unsigned char>& buffer) {
  run(buffer, false);
  if (pad_) pad_->unpad(buffer);
}

void Cipher::run(std::vector<unsigned char>& buffer, bool encrypting) {
  // With 16-byte blocks, 32 bytes pass and 20 are refused. Empty data is refused too, so decrypt()
  // throws on it before unpad() is reached.
  if (buffer.empty() || buffer.size() % blockSize_ != 0)
    throw CryptoError("the data for \"" + name_ + "\" must be whole blocks of " + std::to_string(blockSize_) +
                      " bytes, not " + std::to_string(buffer.size()) + " bytes");
  std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
  // One spare block, because OpenSSL may ask for more output room than the input's length.
  std::vector<unsigned char> output(buffer.size() + blockSize_);
  int written = 0;
  int finalWritten = 0;
  // The steps run in order and stop at the first failure. OpenSSL's own padding is turned off
  // because pad_ does that work, and the final call writes behind what the update produced.
  const bool ok =
      context &&
      EVP_CipherInit_ex2(context.get(), cipher_.get(), key_.data(), nullptr, encrypting ? 1 : 0, nullptr) == 1 &&
      EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
      EVP_CipherUpdate(context.get(), output.data(), &written, buffer.data(), static_cast<int>(buffer.size())) == 1 &&
      EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) == 1;
  if (!ok) {
    ERR_clear_error();
    throw CryptoError("the cipher \"" + name_ + "\" failed");
  }
  output.resize(static_cast<std::size_t>(written + finalWritten));
  // The swap comes after all steps have succeeded, so a failed run leaves the buffer as run()
  // received it.
  buffer.swap(output);
}

}  // namespace zandle::core::crypto
