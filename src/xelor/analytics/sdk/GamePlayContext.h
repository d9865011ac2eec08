/*
 * Holds one gameplay's id, optional mode and submode, and named 64-bit counters. It does no
 * counting itself: callers change the sums through the mutable map reference or replace the whole
 * map.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace zandle::xelor::analytics::sdk {

// One gameplay as the environment keeps it: its id, its mode and its counters.
class GamePlayContext {
 public:
  using Stats = std::map<std::string, std::int64_t>;

  // The counters start empty. Mode and submode have no setters, unlike the id.
  explicit GamePlayContext(std::string gamePlayId, std::optional<std::string> gameMode = std::nullopt,
                           std::optional<std::string> gameSubMode = std::nullopt)
      : gamePlayId_(std::move(gamePlayId)), gameMode_(std::move(gameMode)), gameSubMode_(std::move(gameSubMode)) {}

  const std::string& gamePlayId() const { return gamePlayId_; }
  // Changes only the id held here; a container that keeps this context under the old id is not
  // updated.
  void setGamePlayId(std::string gamePlayId) { gamePlayId_ = std::move(gamePlayId); }
  const std::optional<std::string>& gameMode() const { return gameMode_; }
  const std::optional<std::string>& gameSubMode() const { return gameSubMode_; }
  // Counter names to their sums.
  Stats& stats() { return stats_; }
  const Stats& stats() const { return stats_; }
  void setStats(Stats stats) { stats_ = std::move(stats); }

 private:
  std::string gamePlayId_;
  std::optional<std::string> gameMode_;
  std::optional<std::string> gameSubMode_;
  Stats stats_;
};

}  // namespace zandle::xelor::analytics::sdk
