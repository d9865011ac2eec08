/*
 * Maps a url to a file under the assets root and reads it whole. The url is checked as text first,
 * then resolved with links followed, and the result must still lie under the root. A refusal is
 * marked apart from an ordinary failure, which lets the loader report a security error or a read
 * error.
 */
#include "platform/PackagedFiles.h"

#include <fstream>
#include <system_error>

namespace zandle::platform {
namespace fs = std::filesystem;

namespace {
PackagedFiles::Resolved refuse(std::string message) { return {{}, true, std::move(message)}; }

// Compares whole path parts, not characters, so "/app/database" does not count as lying within
// "/app/data".
bool isWithin(const fs::path& root, const fs::path& candidate) {
  auto r = root.begin();
  auto c = candidate.begin();
  for (; r != root.end(); ++r, ++c) {
    if (r->empty()) continue;  // the trailing "" of a root ending in "/"
    if (c == candidate.end() || *r != *c) return false;
  }
  return true;
}
}  // namespace

std::string_view PackagedFiles::withoutQuery(std::string_view url) {
  const auto query = url.find('?');
  return query == std::string_view::npos ? url : url.substr(0, query);
}

PackagedFiles::Resolved PackagedFiles::resolve(const std::string& root, std::string_view url) {
  const std::string_view plain = withoutQuery(url);
  const std::string shown(url);
  if (plain.find("://") != std::string_view::npos || plain.starts_with("http:") || plain.starts_with("https:"))
    return refuse("remote files are not loaded: " + shown);
  if (plain.find('\0') != std::string_view::npos) return refuse("a file path holds a NUL character: " + shown);
  if (plain.empty()) return {{}, false, "no file named"};

  const fs::path asked{std::string(plain)};
  // Any ".." part is refused, even in "a/../b", which would stay inside the root.
  for (const auto& part : asked)
    if (part == "..") return refuse("a file path may not climb out of its folder: " + shown);

  std::error_code code;
  // Both paths are made canonical so that isWithin compares like with like. The weak form accepts
  // a missing tail, so an absent file gets through here and is reported by readWhole.
  const fs::path base = fs::weakly_canonical(fs::absolute(fs::path(root.empty() ? "." : root), code), code);
  if (code) return {{}, false, "the assets root cannot be used: " + root};
  const fs::path candidate = fs::weakly_canonical(asked.is_absolute() ? asked : base / asked, code);
  if (code) return {{}, false, "cannot resolve " + shown};
  if (!isWithin(base, candidate)) return refuse("a file path leads outside the assets root: " + shown);
  return {candidate, false, {}};
}

bool PackagedFiles::readWhole(const fs::path& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code code;
  // Also turns away folders, which can exist but hold no bytes to read.
  if (!fs::is_regular_file(path, code)) {
    error = "no such file: " + path.string();
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path.string();
    return false;
  }
  in.seekg(0, std::ios::end);
  // The position at the end gives the size, and is -1 on failure.
  const auto size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0) {
    error = "cannot read " + path.string();
    return false;
  }
  bytes.resize(static_cast<std::size_t>(size));
  // An empty file succeeds with no bytes. After a failed read the buffer is cleared, so the caller
  // gets no partial content.
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    error = "cannot read " + path.string();
    bytes.clear();
    return false;
  }
  return true;
}

}  // namespace zandle::platform
