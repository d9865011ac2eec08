/*
 * Walks UTF-8 text character by character and tolerates malformed bytes. unitAt() measures the
 * character at a position; length(), cut() and toValidUtf8() move on by that size, which is at
 * least 1, so their loops end. trim() needs no such care, because ASCII bytes never occur inside a
 * multi-byte sequence.
 */
#include "xelor/analytics/utils/StringUtils.h"

namespace zandle::xelor::analytics::utils {
namespace {

struct Unit {
  std::size_t size;
  bool valid;
};

bool inRange(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// The character that starts at `at`: its byte count, and whether it is well formed. A malformed one is
// its longest well-formed prefix, or the one byte (the Unicode standard's "maximal subpart").
Unit unitAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {1, true};
  std::size_t need;
  unsigned char low = 0x80, high = 0xBF;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; they end in
  // the last branch, as do stray continuation bytes.
  if (inRange(lead, 0xC2, 0xDF)) {
    need = 1;
  } else if (inRange(lead, 0xE0, 0xEF)) {
    need = 2;
    // After 0xE0, a lower second byte would be an overlong form; after 0xED, a higher one would
    // encode a surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (inRange(lead, 0xF0, 0xF4)) {
    need = 3;
    // The same for four bytes: 0xF0 must not be overlong, and 0xF4 must not pass U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, false};
  }
  std::size_t size = 1;
  for (std::size_t i = 0; i < need; ++i) {
    if (at + size >= text.size()) return {size, false};
    const auto next = static_cast<unsigned char>(text[at + size]);
    // For E2 82 41 this returns size 2, and 41 then starts the next character.
    if (!inRange(next, low, high)) return {size, false};
    // The narrowed range applies to the second byte only.
    low = 0x80;
    high = 0xBF;
    ++size;
  }
  return {size, true};
}

bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

std::size_t StringUtils::length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += unitAt(text, at).size) ++count;
  return count;
}

std::string StringUtils::cut(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t taken = 0; taken < count && at < text.size(); ++taken) at += unitAt(text, at).size;
  return std::string(text.substr(0, at));
}

std::string StringUtils::trim(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && isAsciiSpace(text[begin])) ++begin;
  while (end > begin && isAsciiSpace(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string StringUtils::toValidUtf8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Unit unit = unitAt(text, at);
    if (unit.valid) {
      result.append(text.substr(at, unit.size));
    } else {
      result += "\xEF\xBF\xBD";
    }
    at += unit.size;
  }
  return result;
}

}  // namespace zandle::xelor::analytics::utils
