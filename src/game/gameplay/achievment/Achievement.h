/*
 * Holds one achievement's id, texts and earned mark; only the mark can change after construction,
 * and setting it neither stores nor announces anything.
 */
#pragma once

#include <string>

#include "game/gameplay/achievment/IAchievement.h"

namespace zandle::game {

class Achievement : public IAchievement {
 public:
  // The mark starts as not earned; AchievementManager::init then sets it from the store.
  Achievement(int id, std::string title, std::string description, bool completed = false)
      : id_(id), title_(std::move(title)), description_(std::move(description)), completed_(completed) {}

  int id() const override { return id_; }
  const std::string& title() const override { return title_; }
  const std::string& description() const override { return description_; }
  bool isCompleted() const override { return completed_; }
  void setCompleted(bool value) { completed_ = value; }

 private:
  int id_;
  std::string title_;
  std::string description_;
  bool completed_;
};

}  // namespace zandle::game
