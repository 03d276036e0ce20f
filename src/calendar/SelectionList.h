#pragma once
// The multi-select days: whole-day serials, ascending, no two equal.
//
// A run of ascending additions (what one add request makes) is appended to a pending tail and
// merged into the sorted body in one pass when something needs the whole order, so adding k days
// to n costs O((n + k) log) instead of O(n k). Membership and the count never need the merge.

#include <cstddef>
#include <vector>

#include "host/Dates.h"

namespace qv {

class SelectionList {
 public:
  std::size_t Count() const { return body_.size() + tail_.size(); }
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
  void Merge() const;

  mutable std::vector<TDate> body_;
  mutable std::vector<TDate> tail_;  // ascending; merged into body_ on demand
};

}  // namespace qv
