#pragma once
// The multi-select days: whole-day serials of the calendar (years 1 to 9999), ascending, no two
// equal.
//
// Every day of the calendar has one bit, in pages of 4,096 days made when a day of theirs is first
// added (a page is 512 bytes, and the calendar's 3.65 million days are 892 pages), each page
// counting its days. So, whatever the order of the days:
//   Add, Contains          O(1)
//   Next after an entry    O(1) amortised over an enumeration: the next set bit, skipping pages
//                          without days
//   RemoveRange of k days  O(k + the range's pages and words that hold days)
//   Entries                O(n + pages) after a change, then free (a flat copy kept until the next)

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "qvcalendar/host/Dates.h"
#include "qvcalendar/host/Export.h"

namespace qv {

class QV_CORE_EXPORT SelectionList {
 public:
  std::size_t Count() const { return count_; }
  // Changes with every change of the entries.
  std::uint64_t Version() const { return version_; }
  bool Contains(TDate date) const;
  // Adds a day that is not in the list yet; a date that is no whole day of the calendar is not
  // one and is left out.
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
  static constexpr std::size_t WordsPerPage = 64;
  static constexpr std::size_t DaysPerPage = WordsPerPage * 64;
  struct Page {
    std::array<std::uint64_t, WordsPerPage> bits{};
    std::size_t count = 0;
  };
  // The entry at index or after it (an index is the day's place in the calendar, 0 for
  // 1 January 0001); false when there is none.
  bool FindFrom(std::size_t index, std::size_t& found) const;
  bool Has(std::size_t index) const;
  void Changed();

  std::vector<std::unique_ptr<Page>> pages_;  // empty until the first Add
  std::size_t count_ = 0;
  std::uint64_t version_ = 0;
  mutable std::vector<TDate> flat_;
  mutable bool flatValid_ = true;
  // The entry the last Next gave, as an index and a serial, while the list is as it was then.
  mutable std::size_t cursor_ = 0;
  mutable TDate cursorDate_ = 0;
  mutable std::uint64_t cursorVersion_ = ~std::uint64_t{0};
};

}  // namespace qv
