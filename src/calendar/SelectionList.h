#pragma once
// The multi-select days: whole-day serials, ascending, no two equal.
//
// Days are added one at a time, in whatever order the user or the application picks them, and
// the whole order is needed only to enumerate or remove. So additions that cannot go at the end
// of the sorted body wait in a pending buffer, sorted and merged in one pass when the order is
// next needed: any n additions cost O(n log n) in all. While the pending days arrive ascending
// (one span after another) they are searched by bisection; once one arrives out of order, a hash
// index answers membership instead.

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "host/Dates.h"

namespace qv {

class SelectionList {
 public:
  std::size_t Count() const { return body_.size() + pending_.size(); }
  bool Contains(TDate date) const;
  // Adds a day that is not in the list yet.
  void Add(TDate date);
  // Removes every entry within [lo, hi]; returns how many went.
  std::size_t RemoveRange(TDate lo, TDate hi);
  void Clear();

  // The entries in ascending order.
  const std::vector<TDate>& Entries() const;
  // The entry after date, when date is an entry and not the last one.
  bool Next(TDate date, TDate& next) const;

 private:
  bool PendingInOrder() const { return pendingIndex_.empty(); }
  void Merge() const;

  mutable std::vector<TDate> body_;
  mutable std::vector<TDate> pending_;
  // Empty while pending_ is ascending; every pending day once it is not.
  mutable std::unordered_set<TDate> pendingIndex_;
};

}  // namespace qv
