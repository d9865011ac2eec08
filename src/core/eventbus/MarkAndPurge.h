#pragma once

#include <algorithm>
#include <vector>

namespace zandle::core::eventbus {

// The re-entrancy rule of the bus's listener lists, for records with an `isRemoved` flag. Lists are
// walked by position while listeners run and may remove records: during a dispatch a removal only
// marks the record, and the marked records are dropped when the outermost dispatch ends, also when a
// listener throws; outside a dispatch a removal drops them at once. Lists must stay where they are
// while marked (node-based maps).
template <class Record>
class MarkAndPurge {
 public:
  using List = std::vector<Record>;

  // Held for the length of one dispatch.
  class Dispatch {
   public:
    explicit Dispatch(MarkAndPurge& lists) : lists_(lists) { ++lists_.depth_; }
    ~Dispatch() {
      if (--lists_.depth_ == 0) lists_.purge();
    }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

   private:
    MarkAndPurge& lists_;
  };

  bool dispatching() const { return depth_ > 0; }

  // Removes the records that `match`, or marks them while a dispatch runs.
  template <class Match>
  void remove(List& list, Match match) {
    if (depth_ == 0) {
      std::erase_if(list, match);
      return;
    }
    bool marked = false;
    for (auto& record : list) {
      if (!record.isRemoved && match(record)) {
        record.isRemoved = true;
        marked = true;
      }
    }
    if (marked) remember(list);
  }

  // Marks every record of the list; a list being walked keeps its records until the purge.
  void markAll(List& list) {
    for (auto& record : list) record.isRemoved = true;
    if (!list.empty()) remember(list);
  }

  // Forgets the marked lists, for an owner that drops them all outside a dispatch.
  void forget() { toPurge_.clear(); }

  // Drops the marked records; does nothing inside a dispatch, whose end purges.
  void purge() noexcept {
    if (depth_ > 0) return;
    for (List* list : toPurge_) std::erase_if(*list, [](const Record& record) { return record.isRemoved; });
    toPurge_.clear();
  }

 private:
  void remember(List& list) {
    if (std::find(toPurge_.begin(), toPurge_.end(), &list) == toPurge_.end()) toPurge_.push_back(&list);
  }

  int depth_ = 0;
  std::vector<List*> toPurge_;
};

}  // namespace zandle::core::eventbus
