/*
 * Converts bytes to padded Base64 and back through OpenSSL's block functions, trimming each result
 * to the length that the returned count and the padding give.
 */
#include "core/crypto/utils/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "core/crypto/CryptoError.h"

namespace zandle::core::crypto {

namespace {

bool isAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64::encode(std::span<const unsigned char> bytes) {
  if (bytes.empty()) return {};
  // Four characters for each started group of three bytes, plus one for the zero that
  // EVP_EncodeBlock writes at the end: 4 bytes need 8 + 1. The resize below drops that extra one.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::vector<unsigned char> Base64::decode(std::string_view text) {
  // The decoder of the library skips blanks and reads no further than it should only for
  // well-formed input, so the form is checked here first.
  if (text.size() % 4 != 0)
    throw CryptoError("not Base64: the length " + std::to_string(text.size()) + " is not a multiple of 4");
  // Counting stops at two, so a third "=" stays in the body and fails the alphabet check.
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  const std::string_view body = text.substr(0, text.size() - padding);
  if (!std::all_of(body.begin(), body.end(), isAlphabet))
    throw CryptoError("not Base64: a character outside the alphabet");
  if (text.empty()) return {};
  std::vector<unsigned char> bytes(text.size() / 4 * 3);
  const int written =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0) throw CryptoError("not Base64");
  // EVP_DecodeBlock counts padding as decoded zero bytes: "TQ==" gives 3, and taking off 2 leaves
  // the one real byte.
  bytes.resize(static_cast<std::size_t>(written) - padding);
  return bytes;
}

}  // namespace zandle::core::crypto
