/*
 * Switches pages either at once or by fading one out while the other fades in. The current index
 * is kept twice, in current_ and behind currentShared_, and both must change together: the
 * completion of a fade reads the shared one through a weak pointer, and so does nothing once the
 * widget is gone.
 */
#include "ui/widget/PageCrossFade.h"

#include "display/Scene.h"

namespace zandle::ui::widget {

PageCrossFade::PageCrossFade(std::vector<std::shared_ptr<display::Sprite>> pages) : pages_(std::move(pages)) {}

void PageCrossFade::show(std::size_t index) {
  if (index >= pages_.size()) return;
  auto* scene = display::Scene::currentOrNull();
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    // Killed first, or a running fade would go on changing the alpha set below.
    if (scene) scene->tweener().killTweensOf(pages_[i].get());
    pages_[i]->setVisible(i == index);
    pages_[i]->setAlpha(1);
  }
  current_ = index;
  *currentShared_ = index;
}

void PageCrossFade::stop() {
  auto* scene = display::Scene::currentOrNull();
  if (!scene) return;
  for (const auto& page : pages_) scene->tweener().killTweensOf(page.get());
}

void PageCrossFade::turnTo(std::size_t index) {
  if (index >= pages_.size() || index == current_) return;
  const auto& from = pages_[current_];
  const auto& to = pages_[index];
  const std::size_t fromIndex = current_;
  current_ = index;
  *currentShared_ = index;

  auto* scene = display::Scene::currentOrNull();
  if (!scene) {
    // Nothing moves the clocks: the turn ends at once.
    from->setVisible(false);
    to->setAlpha(1);
    to->setVisible(true);
    return;
  }
  // Made transparent before it is made visible, so it does not flash at full alpha.
  to->setAlpha(0);
  from->setVisible(true);
  to->setVisible(true);
  auto& tweener = scene->tweener();
  tweener.to(from, FADE_SECONDS, {{"alpha", 0}});
  const std::weak_ptr<display::Sprite> weakFrom = from;
  const std::weak_ptr<std::size_t> weakCurrent = currentShared_;
  tweener.to(to, FADE_SECONDS, {{"alpha", 1}}, {.onComplete = [weakFrom, weakCurrent, fromIndex] {
               const auto current = weakCurrent.lock();
               // After turning 0 to 1 and back, a completion with fromIndex 0 finds the current
               // index 0 and hides nothing.
               const auto page = weakFrom.lock();
               // A page turned back to in the meantime stays shown.
               if (current && page && *current != fromIndex) page->setVisible(false);
             }});
}

}  // namespace zandle::ui::widget
