#include "calendar/SelectionList.h"

#include <algorithm>

namespace qv {
namespace {

// Checks the ends first: an ascending run of additions asks mostly about days past the end.
bool SortedContains(const std::vector<TDate>& v, TDate date) {
  return !v.empty() && date >= v.front() && date <= v.back() &&
         std::binary_search(v.begin(), v.end(), date);
}

bool After(const std::vector<TDate>& v, TDate date) { return v.empty() || date > v.back(); }

}  // namespace

bool SelectionList::Contains(TDate date) const {
  if (SortedContains(body_, date)) return true;
  return PendingInOrder() ? SortedContains(pending_, date) : pendingIndex_.count(date) > 0;
}

void SelectionList::Add(TDate date) {
  if (pending_.empty() && After(body_, date)) {
    body_.push_back(date);
    return;
  }
  if (PendingInOrder()) {
    if (After(pending_, date)) {
      pending_.push_back(date);
      return;
    }
    pendingIndex_.insert(pending_.begin(), pending_.end());
  }
  pending_.push_back(date);
  pendingIndex_.insert(date);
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
  pending_.clear();
  pendingIndex_.clear();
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
  if (pending_.empty()) return;
  if (!PendingInOrder()) {
    std::sort(pending_.begin(), pending_.end());
    pendingIndex_.clear();
  }
  const auto middle = static_cast<std::ptrdiff_t>(body_.size());
  body_.insert(body_.end(), pending_.begin(), pending_.end());
  std::inplace_merge(body_.begin(), body_.begin() + middle, body_.end());
  pending_.clear();
}

}  // namespace qv
