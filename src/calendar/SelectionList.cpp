#include "calendar/SelectionList.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace qv {
namespace {

// A block splits in two when it grows past twice this size.
constexpr std::size_t BlockSize = 128;

constexpr double FirstDay = std::numeric_limits<std::int32_t>::min();
constexpr double LastDay = std::numeric_limits<std::int32_t>::max();

// The index of the first of the n sorted days that is day or later (n when none is). Each step
// is a conditional move rather than a branch: days in random order would have the processor
// guess every branch of a bisection wrong half the time.
std::size_t FirstNotBefore(const std::int32_t* days, std::size_t n, std::int32_t day) {
  if (n == 0) return 0;
  const std::int32_t* base = days;
  while (n > 1) {
    const std::size_t half = n / 2;
    base = base[half] < day ? base + half : base;
    n -= half;
  }
  return static_cast<std::size_t>(base - days) + (*base < day);
}

}  // namespace

std::size_t SelectionList::BlockFor(Day day) const {
  // Days added in order all come after the last entry: no search for them.
  if (lasts_.empty() || day > lasts_.back()) return lasts_.size();
  // Days asked for one after another mostly fall in the block of the day before.
  if (hint_ < lasts_.size() && day <= lasts_[hint_] && (hint_ == 0 || day > lasts_[hint_ - 1])) {
    return hint_;
  }
  hint_ = FirstNotBefore(lasts_.data(), lasts_.size(), day);
  return hint_;
}

bool SelectionList::Contains(TDate date) const {
  // Only whole days are entries (NaN is none).
  if (!(date >= FirstDay && date <= LastDay)) return false;
  const Day day = static_cast<Day>(date);
  if (day != date) return false;
  const std::size_t b = BlockFor(day);
  if (b == blocks_.size()) return false;
  const Block& block = blocks_[b];
  const std::size_t i = FirstNotBefore(block.data(), block.size(), day);
  // Where the day is or would go: an Add of it right after finds its place without a search.
  probe_ = {version_, day, b, i};
  return i < block.size() && block[i] == day;
}

void SelectionList::Add(TDate date) {
  const Day day = static_cast<Day>(date);
  Changed();
  ++count_;
  if (blocks_.empty()) {
    blocks_.push_back({day});
    lasts_.push_back(day);
    return;
  }
  // A day after every entry goes to the end of the last block.
  const bool probed = probe_.version == version_ - 1 && probe_.day == day;
  const std::size_t b = probed ? probe_.block : std::min(BlockFor(day), blocks_.size() - 1);
  Block& block = blocks_[b];
  if (day > block.back()) {
    block.push_back(day);
  } else {
    const std::size_t i = probed ? probe_.index : FirstNotBefore(block.data(), block.size(), day);
    block.insert(block.begin() + static_cast<std::ptrdiff_t>(i), day);
  }
  lasts_[b] = block.back();
  if (block.size() <= 2 * BlockSize) return;
  Block upper(block.begin() + BlockSize, block.end());
  block.resize(BlockSize);
  const auto at = static_cast<std::ptrdiff_t>(b) + 1;
  lasts_[b] = block.back();
  lasts_.insert(lasts_.begin() + at, upper.back());
  blocks_.insert(blocks_.begin() + at, std::move(upper));
}

std::size_t SelectionList::RemoveRange(TDate lo, TDate hi) {
  // The whole days within [lo, hi].
  const double first = std::ceil(std::max(lo, FirstDay)), last = std::floor(std::min(hi, LastDay));
  if (!(first <= last)) return 0;
  const Day from = static_cast<Day>(first), to = static_cast<Day>(last);
  std::size_t removed = 0;
  const std::size_t touched = BlockFor(from);
  std::size_t end = touched;
  for (; end < blocks_.size() && blocks_[end].front() <= to; ++end) {
    Block& block = blocks_[end];
    const auto begin = std::lower_bound(block.begin(), block.end(), from);
    const auto stop = std::upper_bound(begin, block.end(), to);
    removed += static_cast<std::size_t>(stop - begin);
    block.erase(begin, stop);
    if (!block.empty()) lasts_[end] = block.back();
  }
  if (removed == 0) return 0;
  Changed();
  count_ -= removed;
  // Only the blocks just touched can have emptied.
  std::size_t kept = touched;
  for (std::size_t b = touched; b < end; ++b) {
    if (blocks_[b].empty()) continue;
    if (kept != b) {
      blocks_[kept] = std::move(blocks_[b]);
      lasts_[kept] = lasts_[b];
    }
    ++kept;
  }
  blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(kept),
                blocks_.begin() + static_cast<std::ptrdiff_t>(end));
  lasts_.erase(lasts_.begin() + static_cast<std::ptrdiff_t>(kept),
               lasts_.begin() + static_cast<std::ptrdiff_t>(end));
  return removed;
}

void SelectionList::Clear() {
  Changed();
  blocks_.clear();
  lasts_.clear();
  count_ = 0;
}

const std::vector<TDate>& SelectionList::Entries() const {
  if (!flatValid_) {
    flat_.clear();
    flat_.reserve(count_);
    for (const Block& b : blocks_) flat_.insert(flat_.end(), b.begin(), b.end());  // as serials
    flatValid_ = true;
  }
  return flat_;
}

bool SelectionList::First(TDate& first) const {
  if (blocks_.empty()) return false;
  first = blocks_.front().front();
  cursorBlock_ = 0;
  cursorIndex_ = 0;
  return true;
}

bool SelectionList::Next(TDate date, TDate& next) const {
  const bool atCursor = cursorBlock_ < blocks_.size() &&
                        cursorIndex_ < blocks_[cursorBlock_].size() &&
                        blocks_[cursorBlock_][cursorIndex_] == date;
  if (!atCursor) {
    if (!Contains(date)) return false;
    const Day day = static_cast<Day>(date);
    const std::size_t b = BlockFor(day);
    const auto it = std::lower_bound(blocks_[b].begin(), blocks_[b].end(), day);
    cursorBlock_ = b;
    cursorIndex_ = static_cast<std::size_t>(it - blocks_[b].begin());
  }
  if (cursorIndex_ + 1 < blocks_[cursorBlock_].size()) {
    ++cursorIndex_;
  } else if (cursorBlock_ + 1 < blocks_.size()) {
    ++cursorBlock_;
    cursorIndex_ = 0;
  } else {
    return false;
  }
  next = blocks_[cursorBlock_][cursorIndex_];
  return true;
}

void SelectionList::Changed() {
  flatValid_ = false;
  ++version_;
}

}  // namespace qv
