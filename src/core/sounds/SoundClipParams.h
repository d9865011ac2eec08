#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace pugi {
class xml_node;
}

namespace zandle::core::sounds {

// The configuration of one sound, or of a group of sounds. Shared by the members of a group.
class SoundClipParams {
 public:
  explicit SoundClipParams(std::optional<std::string> name = std::nullopt, std::string path = "", int type = 0,
                           double volume = 1, double volumeRand = 0, int maxPlaybacks = 35,
                           std::string maxPlaybacksBehavior = "StealOldest", double fadeIn = 0, double fadeOut = 0,
                           double spawnIntensity = 0, double spawnIntensityRand = 0, std::uint32_t loops = 1,
                           double pan = 0, std::string playBehavior = "NONE");

  // A record with the defaults, read from a `sound` or `params` element.
  static std::shared_ptr<SoundClipParams> fromXML(const pugi::xml_node& element);
  // Reads the attributes present; `volume` and `maxPlaybacksBehavior` take their defaults when absent.
  void deserializeXML(const pugi::xml_node& element);

  const std::optional<std::string>& name() const { return _name; }
  const std::string& path() const { return _path; }
  void path(std::string value) { _path = std::move(value); }
  double volume() const { return _volume; }
  void volume(double value) { _volume = value; }
  double volumeRand() const { return _volumeRand; }
  int type() const { return _type; }
  int maxPlaybacks() const { return _maxPlaybacks; }
  const std::string& maxPlaybacksBehavior() const { return _maxPlaybacksBehavior; }
  double fadeIn() const { return _fadeIn; }
  double fadeOut() const { return _fadeOut; }
  double spawnIntensity() const { return _spawnIntensity; }
  double spawnIntensityRand() const { return _spawnIntensityRand; }
  std::uint32_t loops() const { return _loops; }
  double pan() const { return _pan; }
  const std::string& playBehavior() const { return _playBehavior; }

 private:
  std::optional<std::string> _name;
  std::string _path;
  double _volume;
  double _volumeRand;
  int _type;
  int _maxPlaybacks;
  std::string _maxPlaybacksBehavior;
  double _fadeIn;
  double _fadeOut;
  double _spawnIntensity;
  double _spawnIntensityRand;
  std::uint32_t _loops;
  double _pan;
  std::string _playBehavior;
};

using SoundClipParamsPtr = std::shared_ptr<SoundClipParams>;

}  // namespace zandle::core::sounds
