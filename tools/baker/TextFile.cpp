/*
 * Moves whole files between disk and memory in binary mode, so line endings stay as they are
 * given.
 */
#include "baker/TextFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zandle::tools {

std::string TextFile::read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + path);
  }
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void TextFile::write(const std::string& path, std::string_view content) {
  // Parent folders are created first, so callers can write into a tree that does not exist yet.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out) {
    throw std::runtime_error("cannot write " + path);
  }
}

void TextFile::writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  // The view borrows the bytes without copying, and they outlive the call.
  write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace zandle::tools
