/*
 * Hashes a text with OpenSSL and formats the sixteen digest bytes as a GUID-shaped id, so equal
 * texts give equal ids.
 */
#include "xelor/analytics/sdk/env/Md5Id.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace zandle::xelor::analytics::sdk {

std::string Md5Id::of(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1 || length != 16)
    throw std::runtime_error("MD5 digest failed");
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string id;
  for (unsigned int i = 0; i < length; ++i) {
    // Two digits per byte: hyphens before bytes 4, 6, 8 and 10 follow digits 8, 12, 16 and 20.
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    id += HEX[digest[i] >> 4];
    id += HEX[digest[i] & 0xF];
  }
  return id;
}

}  // namespace zandle::xelor::analytics::sdk
