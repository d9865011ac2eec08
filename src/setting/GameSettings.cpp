/*
 * Reads four elements from the settings XML into plain numbers and lists, then answers questions
 * about a level from them. Each value passes through one strict number reader, which throws with
 * the element's name on the first problem, so a finished object has usable values and non-empty
 * lists. The level lookups rely on that and do not check for an empty list.
 */
#include "setting/GameSettings.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "setting/GameSettingsError.h"

namespace zandle::setting {
namespace {

// Used for the error messages here; the text itself is handed in by the caller.
constexpr const char* FILE_PATH = "assets/config/settings.xml";

std::string_view trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

[[noreturn]] void fail(const std::string& element, const std::string& problem) {
  throw GameSettingsError(std::string(FILE_PATH) + ": <" + element + "> " + problem);
}

// The view points into the XML document and is valid while that lives. An empty element gives an
// empty text, which the number reader then rejects.
std::string_view elementText(const pugi::xml_node& settings, const char* element) {
  const pugi::xml_node node = settings.child(element);
  if (!node) fail(element, "is missing");
  return node.text().get();
}

// A decimal whole number with optional blanks around it, at least `minimum`.
int readNumber(std::string_view piece, const std::string& element, const std::string& what, int minimum) {
  const std::string_view digits = trim(piece);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The parser stops at the first character that does not fit, so the end is checked too: "12x"
  // would otherwise pass as 12.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < minimum) {
    fail(element, what + " must be a whole number of at least " + std::to_string(minimum) + ", not \"" +
                      std::string(piece) + "\"");
  }
  return value;
}

// Returns at least one entry or throws. "60, 50" gives 60 and 50, while "60," fails at entry 2
// because the piece after the comma is blank.
std::vector<int> readList(const pugi::xml_node& settings, const char* element, int minimum) {
  const std::string_view text = elementText(settings, element);
  std::vector<int> values;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view piece = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
    values.push_back(readNumber(piece, element, "entry " + std::to_string(values.size() + 1), minimum));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return values;
}

}  // namespace

GameSettings::GameSettings(const pugi::xml_node& settings) {
  // A document stands for its root element, whatever the root's name.
  pugi::xml_node root = settings;
  if (settings.type() == pugi::node_document) {
    // Steps over comments and declarations that may stand before the root.
    root = settings.find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
  }
  bombChargerScore_ = readNumber(elementText(root, "BombChargerScore"), "BombChargerScore", "the value", 1);
  secondsForLevel_ = readList(root, "SecondsForLevel", 1);
  tileHitRadius_ = readNumber(elementText(root, "TileHitRadius"), "TileHitRadius", "the value", 1);
  // Here 0 is allowed, unlike in the other three elements, where the minimum is 1.
  backgroundsForLevels_ = readList(root, "BackgroundsForLevels", 0);
}

GameSettings GameSettings::fromXmlText(std::string_view xmlText) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xmlText.data(), xmlText.size());
  if (!result) {
    throw GameSettingsError(std::string(FILE_PATH) + ": not well-formed XML (" + result.description() + " at offset " +
                            std::to_string(result.offset) + ")");
  }
  if (!document.document_element()) throw GameSettingsError(std::string(FILE_PATH) + ": has no root element");
  // The numbers are copied out, so the document can end with this call.
  return GameSettings(document);
}

int GameSettings::secondsForLevel(int levelNumber) const {
  const int last = static_cast<int>(secondsForLevel_.size()) - 1;
  // With three entries, level 0 gives index -1, raised to 0, and level 9 gives 8, lowered to 2.
  return secondsForLevel_[std::clamp(levelNumber - 1, 0, last)];
}

int GameSettings::getBackgroundPictureIndexForLevel(int levelNum) const {
  const int index = levelNum - 1;
  // Past the end this falls back to the first entry, not the last as the seconds do: with three
  // entries, level 4 gets the picture of level 1.
  if (index < 0 || index >= static_cast<int>(backgroundsForLevels_.size())) return backgroundsForLevels_.front();
  return backgroundsForLevels_[index];
}

}  // namespace zandle::setting
