#pragma once

#include <memory>
#include <vector>

#include "display/Sprite.h"

namespace zandle::ui::widget {

// The pages of a paged screen and the 0.7 s cross-fade between them. Turning never waits for a running
// fade: a new tween of a page replaces its running one, so after quick turns the current page still
// ends fully shown and every other page hidden or transparent.
class PageCrossFade {
 public:
  static constexpr double FADE_SECONDS = 0.7;

  PageCrossFade() = default;
  explicit PageCrossFade(std::vector<std::shared_ptr<display::Sprite>> pages);

  // Shows only `index` (from 0), at full alpha, without a fade.
  void show(std::size_t index);
  // Fades from the current page to `index`; out of range is ignored.
  void turnTo(std::size_t index);
  // Stops the running fades where they stand; for the screen's disposal.
  void stop();

  std::size_t current() const { return current_; }
  std::size_t size() const { return pages_.size(); }
  const std::vector<std::shared_ptr<display::Sprite>>& pages() const { return pages_; }

 private:
  std::vector<std::shared_ptr<display::Sprite>> pages_;
  std::size_t current_ = 0;
  // Lets the completion of a fade tell whether this widget still exists.
  std::shared_ptr<std::size_t> currentShared_ = std::make_shared<std::size_t>(0);
};

}  // namespace zandle::ui::widget
