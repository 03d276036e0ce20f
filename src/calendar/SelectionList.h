#pragma once
// The multi-select days: whole-day serials, ascending, no two equal.
//
// The days are kept as 32-bit day numbers (every day of the calendar is one; half the memory of
// a serial, so that large lists stay in the processor's caches) in sorted blocks of a few hundred
// (each block's days all before the next block's). Finding a day's block is a bisection over the blocks' last days, and an addition or a
// removal moves only the days of one block, so whatever the order of the days:
//   Add, Contains          O(log n + B)
//   Next after an entry    O(1) while enumerating in order (a cursor remembers the last entry)
//   RemoveRange of k days  O(k + log n + B) plus the blocks it empties
//   Entries                O(n) after a change, then free (a flat copy kept until the next one)

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/Dates.h"

namespace qv {

class SelectionList {
 public:
  std::size_t Count() const { return count_; }
  // Changes with every change of the entries.
  std::uint64_t Version() const { return version_; }
  bool Contains(TDate date) const;
  // Adds a day that is not in the list yet.
  void Add(TDate date);
  // Removes every entry within [lo, hi]; returns how many went.
  std::size_t RemoveRange(TDate lo, TDate hi);
  void Clear();

  // The entries in ascending order.
  const std::vector<TDate>& Entries() const;
  // The first entry, when there is one.
  bool First(TDate& first) const;
  // The entry after date, when date is an entry and not the last one.
  bool Next(TDate date, TDate& next) const;

 private:
  using Day = std::int32_t;
  using Block = std::vector<Day>;
  // The first block whose last day is day or later; blocks_.size() when there is none.
  std::size_t BlockFor(Day day) const;
  void Changed();

  std::vector<Block> blocks_;  // each sorted and non-empty
  std::vector<Day> lasts_;     // each block's last day, side by side for a quick bisection
  std::size_t count_ = 0;
  std::uint64_t version_ = 0;
  mutable std::vector<TDate> flat_;
  mutable bool flatValid_ = true;
  // Where the last Next left off: the entry at blocks_[cursorBlock_][cursorIndex_].
  mutable std::size_t cursorBlock_ = 0;
  mutable std::size_t cursorIndex_ = 0;
  // The block the last search ended in.
  mutable std::size_t hint_ = 0;
  // Where the last Contains found its day's place in the list as it was then (version).
  struct Probe {
    std::uint64_t version = ~std::uint64_t{0};
    Day day = 0;
    std::size_t block = 0, index = 0;
  };
  mutable Probe probe_;
};

}  // namespace qv
