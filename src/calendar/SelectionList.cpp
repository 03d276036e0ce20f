#include "calendar/SelectionList.h"

#include <algorithm>

namespace qv {
namespace {

// Checks the ends first: an ascending run of additions asks mostly about days past the end.
bool SortedContains(const std::vector<TDate>& v, TDate date) {
  return !v.empty() && date >= v.front() && date <= v.back() &&
         std::binary_search(v.begin(), v.end(), date);
}

}  // namespace

bool SelectionList::Contains(TDate date) const {
  return SortedContains(body_, date) || SortedContains(tail_, date);
}

void SelectionList::Add(TDate date) {
  if (!tail_.empty() && date < tail_.back()) Merge();
  tail_.push_back(date);
}

std::size_t SelectionList::RemoveRange(TDate lo, TDate hi) {
  Merge();
  const auto first = std::lower_bound(body_.begin(), body_.end(), lo);
  const auto last = std::upper_bound(first, body_.end(), hi);
  const auto removed = static_cast<std::size_t>(last - first);
  body_.erase(first, last);
  return removed;
}

void SelectionList::Clear() {
  body_.clear();
  tail_.clear();
}

const std::vector<TDate>& SelectionList::Entries() const {
  Merge();
  return body_;
}

bool SelectionList::Next(TDate date, TDate& next) const {
  Merge();
  const auto it = std::lower_bound(body_.begin(), body_.end(), date);
  if (it == body_.end() || *it != date || it + 1 == body_.end()) return false;
  next = *(it + 1);
  return true;
}

void SelectionList::Merge() const {
  if (tail_.empty()) return;
  const auto middle = static_cast<std::ptrdiff_t>(body_.size());
  body_.insert(body_.end(), tail_.begin(), tail_.end());
  std::inplace_merge(body_.begin(), body_.begin() + middle, body_.end());
  tail_.clear();
}

}  // namespace qv
