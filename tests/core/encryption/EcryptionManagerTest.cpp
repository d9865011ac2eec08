/*
 * Exercises EcryptionManager with AES-256 in ECB mode: round trips, a known answer, key
 * replacement and refusals, then EncryptionModule, which hands out a manager keyed from its
 * parameters. The key travels as the Base64 text of 32 bytes. A text is filled up to whole 16-byte
 * blocks with at least one zero byte added, and the cipher text comes back as Base64. The table of
 * refusals recognises each CryptoError by a part of its message.
 */
#include <gtest/gtest.h>
#include <openssl/err.h>

#include <string>
#include <vector>

#include "core/crypto/CryptoError.h"
#include "core/crypto/utils/Base64.h"
#include "core/encryption/EcryptionManager.h"
#include "core/encryption/EncryptionModule.h"
#include "core/pavrel/ICommunicationManager.h"

using namespace zandle;
using namespace zandle::core::crypto;
using namespace zandle::core::encryption;

namespace {

std::vector<unsigned char> hex(const std::string& text) {
  std::vector<unsigned char> result;
  // Takes two digits at a time; a single digit left at the end is ignored.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2)
    result.push_back(static_cast<unsigned char>(std::stoi(text.substr(i, 2), nullptr, 16)));
  return result;
}

// The AES-256 example of the standard: key 00..1f, block 00112233..ff.
const std::string KEY = Base64::encode(hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));

TEST(EcryptionManager, RoundTripsTextsInWholeZeroFilledBlocks) {
  EcryptionManager manager;
  manager.setKey(KEY);
  struct Case {
    std::string text;
    std::size_t blocks;
  };
  // The block count is bytes / 16 + 1, so 16 bytes need 2 blocks and 100 need 7. UTF-8 bytes
  // count, not characters: the Zürich text has 7 + 1 + 3 + 1 + 4 = 16 and takes 2.
  for (const Case& c : {Case{"", 1}, Case{"hello", 1}, Case{"exactly16bytes!!", 2}, Case{"seventeen bytes!!", 2},
                        Case{"Zürich \xE2\x9C\x93 \xF0\x9F\x98\x80", 2}, Case{std::string(100, 'w'), 7}}) {
    SCOPED_TRACE(c.text);
    const std::string cipherText = manager.encrypt(c.text);
    EXPECT_EQ(Base64::decode(cipherText).size(), c.blocks * 16);
    EXPECT_EQ(manager.decrypt(cipherText), c.text);
  }
}

TEST(EcryptionManager, EncryptsTheKnownAnswerBlock) {
  EcryptionManager manager;
  manager.setKey(KEY);
  const auto plain = hex("00112233445566778899aabbccddeeff");
  const auto cipher = Base64::decode(manager.encrypt(std::string(plain.begin(), plain.end())));
  ASSERT_EQ(cipher.size(), 32u);  // the text's block and a whole block of zero bytes
  EXPECT_EQ(std::vector<unsigned char>(cipher.begin(), cipher.begin() + 16), hex("8ea2b7ca516745bfeafc49904b496089"));
  // ECB: the zero block encrypts alone, as the empty text's one block.
  EXPECT_EQ(std::vector<unsigned char>(cipher.begin() + 16, cipher.end()), Base64::decode(manager.encrypt("")));
}

TEST(EcryptionManager, SecondKeyReplacesTheFirst) {
  const std::string otherKey = Base64::encode(std::vector<unsigned char>(32, 7));
  EcryptionManager first, second, twice;
  first.setKey(KEY);
  second.setKey(otherKey);
  twice.setKey(KEY);
  twice.setKey(otherKey);
  // ECB gives the same cipher text for the same key and text, so comparing cipher texts tells
  // which key is in use.
  EXPECT_EQ(twice.encrypt("word"), second.encrypt("word"));
  EXPECT_NE(twice.encrypt("word"), first.encrypt("word"));
}

TEST(EcryptionManager, RefusesWhatItCannotWorkWith) {
  struct Case {
    const char* name;
    std::string key;
    std::string type;
    std::string cipherText;  // empty: encrypt instead
    const char* message;
  };
  // A valid cipher text, so that decrypting it without a key can fail only for the missing key.
  const std::string goodCipherText = [] {
    EcryptionManager manager;
    manager.setKey(KEY);
    return manager.encrypt("hello");
  }();
  const std::vector<Case> cases = {
      {"no key", "", "aes-256-ecb", "", "no encryption key"},
      {"key not Base64", "not*base64", "aes-256-ecb", "", "not Base64"},
      {"short key", Base64::encode(std::vector<unsigned char>(16, 1)), "aes-256-ecb", "", "must be 32 bytes, not 16"},
      {"long key", Base64::encode(std::vector<unsigned char>(33, 1)), "aes-256-ecb", "", "must be 32 bytes, not 33"},
      {"unknown cipher", KEY, "rot13", "", "unknown cipher"},
      {"cipher with an IV", KEY, "aes-256-cbc", "", "without an initialisation vector"},
      {"cipher text not Base64", KEY, "aes-256-ecb", "@@@@", "not Base64"},
      {"cipher text of 5 bytes", KEY, "aes-256-ecb", Base64::encode(hex("0102030405")), "not 5 bytes"},
      {"cipher text of 17 bytes", KEY, "aes-256-ecb", Base64::encode(std::vector<unsigned char>(17, 2)),
       "not 17 bytes"},
      {"no key to decrypt", "", "aes-256-ecb", goodCipherText, "no encryption key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EcryptionManager manager;
    // setKey and setType stand outside the try: a bad key or cipher name has to be accepted here
    // and reported by encrypt or decrypt.
    if (!c.key.empty()) manager.setKey(c.key);
    manager.setType(c.type);
    try {
      if (c.cipherText.empty()) {
        manager.encrypt("hello");
      } else {
        manager.decrypt(c.cipherText);
      }
      ADD_FAILURE() << "no error";
    } catch (const CryptoError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
    // ERR_peek_error reads the oldest queued OpenSSL error without removing it, so one left behind
    // would also fail the later cases.
    EXPECT_EQ(ERR_peek_error(), 0u) << "a stale error left for the next user of the library";
  }
  // In the table an empty cipher text means encrypt, so decrypting an empty one is checked here.
  EcryptionManager empty;
  empty.setKey(KEY);
  EXPECT_THROW(empty.decrypt(""), CryptoError);
}

TEST(EncryptionModule, TakesTheKeyOnlyFromItsParameter) {
  EncryptionModule keyed;
  auto parameters = std::make_shared<core::ParameterDictionary>();
  parameters->put(EncryptionModule::PARAM_KEY, KEY);
  keyed.initialize(nullptr, parameters);
  auto manager =
      std::dynamic_pointer_cast<IEncryptionManager>(keyed.getRealization(IEncryptionManager::QUALIFIED_NAME));
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->decrypt(manager->encrypt("hello")), "hello");
  // An interface the module does not offer gives null, not an error.
  EXPECT_EQ(keyed.getRealization(core::pavrel::ICommunicationManager::QUALIFIED_NAME), nullptr);
  EXPECT_EQ(keyed.getModuleInfo()->getName(), "EncryptionModule");
  EXPECT_EQ(keyed.getModuleInfo()->getVersion(), "1.0.0");
  EXPECT_EQ(keyed.getInterfaces(), std::vector<std::string>{IEncryptionManager::QUALIFIED_NAME});

  EncryptionModule unkeyed;
  // Without a key initialize still succeeds and a manager is handed out; the missing key shows at
  // the first encrypt.
  unkeyed.initialize(nullptr, std::make_shared<core::ParameterDictionary>());
  auto without =
      std::dynamic_pointer_cast<IEncryptionManager>(unkeyed.getRealization(IEncryptionManager::QUALIFIED_NAME));
  ASSERT_TRUE(without);
  EXPECT_EQ(without->type(), "aes-256-ecb");
  EXPECT_THROW(without->encrypt("hello"), CryptoError);
}

}  // namespace
