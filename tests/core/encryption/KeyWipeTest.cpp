// Every heap block freed while the encryption service works is searched for the key's text, plain or
// reversed: the service may copy it, but must clear each copy before giving its memory back. This
// program replaces the global allocation functions, so it holds this test alone.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "core/encryption/EcryptionManager.h"

namespace {

// The Base64 text of the 32 bytes 00..1f; as a plain array, so that it is no heap block itself.
constexpr char KEY[] = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
constexpr char OTHER_KEY[] = "HxwdHBsaGRgXFhUUExIREA8ODQwLCgkIBwYFBAMCAQA=";
char reversedKey[sizeof(KEY)];

std::atomic<bool> watching{false};
std::atomic<int> unwipedBlocks{0};

bool holds(const char* block, std::size_t size, std::string_view text) {
  return std::search(block, block + size, text.begin(), text.end()) != block + size;
}

void inspect(void* block) noexcept {
  if (!block || !watching.load()) return;
  const std::size_t size = malloc_usable_size(block);
  const auto* bytes = static_cast<const char*>(block);
  const std::string_view key(KEY, sizeof(KEY) - 1);
  const std::string_view reversed(reversedKey, sizeof(KEY) - 1);
  if (holds(bytes, size, key) || holds(bytes, size, reversed)) unwipedBlocks.fetch_add(1);
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
  inspect(block);
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  inspect(block);
  std::free(block);
}

namespace {

using zandle::core::encryption::EcryptionManager;

TEST(EncryptionKeyWipe, NoFreedBlockHoldsTheKeyText) {
  std::reverse_copy(KEY, KEY + sizeof(KEY) - 1, reversedKey);
  const std::string key(KEY);
  const std::string otherKey(OTHER_KEY);
  std::string roundTrip;
  unwipedBlocks = 0;
  watching = true;
  {
    EcryptionManager manager;
    manager.setKey(key);
    roundTrip = manager.decrypt(manager.encrypt("a word for the store"));
    manager.setKey(otherKey);  // the first key's masked copy goes
    manager.encrypt("another");
  }
  watching = false;
  EXPECT_EQ(roundTrip, "a word for the store");
  EXPECT_EQ(unwipedBlocks.load(), 0);
}

}  // namespace
