/*
 * Fills a sound's configuration from the attributes of an XML element. Most absent attributes
 * leave their field as it was, so on a new record the constructor's defaults show through. The
 * path is not read here; SoundManager sets it after the attributes.
 */
#include "core/sounds/SoundClipParams.h"

#include <algorithm>
#include <pugixml.hpp>

#include "core/sounds/Utils.h"

namespace zandle::core::sounds {

SoundClipParams::SoundClipParams(std::optional<std::string> name, std::string path, int type, double volume,
                                 double volumeRand, int maxPlaybacks, std::string maxPlaybacksBehavior, double fadeIn,
                                 double fadeOut, double spawnIntensity, double spawnIntensityRand, std::uint32_t loops,
                                 double pan, std::string playBehavior)
    : _name(std::move(name)),
      _path(std::move(path)),
      _volume(volume),
      _volumeRand(volumeRand),
      _type(type),
      _maxPlaybacks(maxPlaybacks),
      _maxPlaybacksBehavior(std::move(maxPlaybacksBehavior)),
      _fadeIn(fadeIn),
      _fadeOut(fadeOut),
      _spawnIntensity(spawnIntensity),
      _spawnIntensityRand(spawnIntensityRand),
      _loops(loops),
      _pan(pan),
      _playBehavior(std::move(playBehavior)) {}

std::shared_ptr<SoundClipParams> SoundClipParams::fromXML(const pugi::xml_node& element) {
  auto params = std::make_shared<SoundClipParams>();
  params->deserializeXML(element);
  return params;
}

void SoundClipParams::deserializeXML(const pugi::xml_node& element) {
  const auto real = [&](const char* name, double& field) {
    if (const auto attribute = element.attribute(name)) field = Utils::readNumber(attribute.value());
  };
  const auto text = [&](const char* name, std::string& field) {
    if (const auto attribute = element.attribute(name)) field = attribute.value();
  };
  if (const auto attribute = element.attribute("name")) _name = attribute.value();
  if (const auto attribute = element.attribute("type")) _type = Utils::readInt32(attribute.value());
  if (const auto attribute = element.attribute("volume")) {
    double volume = Utils::readNumber(attribute.value());
    // A value above 1 is taken as a percentage: 80 becomes 0.8, and 250 becomes 2.5 and is clamped
    // to 1. Exactly 1 is full volume, not one percent.
    if (volume > 1) volume *= 0.01;
    _volume = std::clamp(volume, 0.0, 1.0);
  } else {
    _volume = 1;
  }
  real("volumeRand", _volumeRand);
  if (const auto attribute = element.attribute("maxPlaybacks")) _maxPlaybacks = Utils::readInt32(attribute.value());
  // Set before reading, so a record filled a second time does not keep its earlier behavior.
  _maxPlaybacksBehavior = "StealOldest";
  text("maxPlaybacksBehavior", _maxPlaybacksBehavior);
  real("fadeIn", _fadeIn);
  real("fadeOut", _fadeOut);
  real("spawnIntensity", _spawnIntensity);
  real("spawnIntensityRand", _spawnIntensityRand);
  if (const auto attribute = element.attribute("loops")) {
    // Read as signed and stored as unsigned, so a value of -1 is kept as 4294967295.
    _loops = static_cast<std::uint32_t>(Utils::readInt32(attribute.value()));
  }
  real("pan", _pan);
  text("playBehavior", _playBehavior);
}

}  // namespace zandle::core::sounds
