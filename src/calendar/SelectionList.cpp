/*
 * Keeps a set of calendar days as one bit per day, in pages that Add creates on first use, each
 * page counting its set bits so that scans skip empty pages. Add, RemoveRange and Clear bump the
 * version through Changed, which also marks the flat copy stale; Entries rebuilds that copy by
 * walking FindFrom. First and Next remember the index of the entry they returned, tagged with the
 * version, so an enumeration that runs in step with the list skips converting the serial back to
 * an index.
 */
#include "qvcalendar/calendar/SelectionList.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace qv {
namespace {

constexpr std::size_t CalendarDays =
    static_cast<std::size_t>(MaxDateSerial - MinDateSerial) + 1;

// The day's place in the calendar, when date is a whole day of it.
bool IndexOf(TDate date, std::size_t& index) {
  // NaN and times of day are no days. (A cast, not std::floor: this runs for every day asked.)
  if (!(date >= MinDateSerial && date <= MaxDateSerial)) return false;
  const auto day = static_cast<std::int64_t>(date);
  // A time of day fails the round trip: 10.5 casts to 10, and 10.0 differs from 10.5.
  if (static_cast<TDate>(day) != date) return false;
  index = static_cast<std::size_t>(day - static_cast<std::int64_t>(MinDateSerial));
  return true;
}

// The inverse of IndexOf for any index it produced.
TDate DayAt(std::size_t index) { return MinDateSerial + static_cast<double>(index); }

// Bits from..to (inclusive, 0..63) of a word.
std::uint64_t BitsBetween(unsigned from, unsigned to) {
  // Shifting by 64 is undefined, so bit 63 takes the all-ones word; from 3 to 5 gives 0b111111
  // with bits 0..2 cleared, 0b111000.
  const std::uint64_t upTo = to == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1;
  return upTo & ~((std::uint64_t{1} << from) - 1);
}

}  // namespace

void SelectionList::Changed() {
  ++version_;
  flatValid_ = false;
}

bool SelectionList::Has(std::size_t index) const {
  // Once sized by Add, pages_ covers the whole calendar, so any index from IndexOf has a slot.
  if (pages_.empty()) return false;
  const Page* page = pages_[index / DaysPerPage].get();
  return page && (page->bits[index % DaysPerPage / 64] >> (index % 64) & 1);
}

bool SelectionList::Contains(TDate date) const {
  std::size_t index = 0;
  return IndexOf(date, index) && Has(index);
}

void SelectionList::Add(TDate date) {
  std::size_t index = 0;
  if (!IndexOf(date, index)) return;
  // Sized once for every day; pages themselves appear only as days land in them.
  if (pages_.empty()) pages_.resize((CalendarDays + DaysPerPage - 1) / DaysPerPage);
  std::unique_ptr<Page>& page = pages_[index / DaysPerPage];
  if (!page) page = std::make_unique<Page>();
  std::uint64_t& word = page->bits[index % DaysPerPage / 64];
  const std::uint64_t bit = std::uint64_t{1} << (index % 64);
  // A duplicate leaves counts and version alone, so caches and the cursor stay valid.
  if (word & bit) return;
  word |= bit;
  ++page->count;
  ++count_;
  Changed();
}

std::size_t SelectionList::RemoveRange(TDate lo, TDate hi) {
  // The whole days of the calendar within [lo, hi].
  const double first = std::ceil(std::max(lo, MinDateSerial));
  const double last = std::floor(std::min(hi, MaxDateSerial));
  if (!(first <= last) || count_ == 0) return 0;
  const auto from = static_cast<std::size_t>(first - MinDateSerial);
  const auto to = static_cast<std::size_t>(last - MinDateSerial);
  std::size_t removed = 0;
  for (std::size_t p = from / DaysPerPage; p <= to / DaysPerPage; ++p) {
    Page* page = pages_[p].get();
    if (!page || page->count == 0) continue;
    const std::size_t pageStart = p * DaysPerPage;
    const std::size_t a = std::max(from, pageStart) - pageStart;
    const std::size_t b = std::min(to, pageStart + DaysPerPage - 1) - pageStart;
    for (std::size_t w = a / 64; w <= b / 64 && page->count > 0; ++w) {
      // Only the end words are partial: a 70 and b 200 clear bits 6..63 of word 1, all of word 2
      // and bits 0..8 of word 3.
      const unsigned lowBit = w == a / 64 ? static_cast<unsigned>(a % 64) : 0;
      const unsigned highBit = w == b / 64 ? static_cast<unsigned>(b % 64) : 63;
      const std::uint64_t going = page->bits[w] & BitsBetween(lowBit, highBit);
      if (!going) continue;
      page->bits[w] &= ~going;
      const auto n = static_cast<std::size_t>(std::popcount(going));
      page->count -= n;
      removed += n;
    }
  }
  // Nothing removed keeps the version, so Entries and the Next cursor need no rebuild.
  if (removed == 0) return 0;
  count_ -= removed;
  Changed();
  return removed;
}

void SelectionList::Clear() {
  // Dropping every page also drops the slot vector; the next Add sizes it again.
  Changed();
  pages_.clear();
  count_ = 0;
}

bool SelectionList::FindFrom(std::size_t index, std::size_t& found) const {
  if (count_ == 0) return false;
  // An index past the last day, as after the final entry, ends the loop at once.
  for (std::size_t p = index / DaysPerPage; p < pages_.size(); ++p) {
    const Page* page = pages_[p].get();
    if (!page || page->count == 0) continue;
    const std::size_t pageStart = p * DaysPerPage;
    const std::size_t start = index > pageStart ? index - pageStart : 0;
    for (std::size_t w = start / 64; w < WordsPerPage; ++w) {
      std::uint64_t word = page->bits[w];
      // Only the first word scanned drops bits below start; start 70 masks word 1 from bit 6.
      if (w == start / 64) word &= ~std::uint64_t{0} << (start % 64);
      if (!word) continue;
      found = pageStart + w * 64 + static_cast<std::size_t>(std::countr_zero(word));
      return true;
    }
  }
  return false;
}

const std::vector<TDate>& SelectionList::Entries() const {
  if (!flatValid_) {
    flat_.clear();
    flat_.reserve(count_);
    std::size_t index = 0;
    for (std::size_t found = 0; FindFrom(index, found); index = found + 1) {
      flat_.push_back(DayAt(found));
    }
    flatValid_ = true;
  }
  return flat_;
}

bool SelectionList::First(TDate& first) const {
  std::size_t found = 0;
  if (!FindFrom(0, found)) return false;
  first = DayAt(found);
  cursor_ = found;
  cursorDate_ = first;
  cursorVersion_ = version_;
  return true;
}

bool SelectionList::Next(TDate date, TDate& next) const {
  std::size_t index = 0;
  // Enumerating, date is the entry the last Next gave: its place is known, and the conversion
  // from a serial stays off the chain from one step to the next.
  if (cursorVersion_ == version_ && date == cursorDate_) {
    index = cursor_;
  } else if (!IndexOf(date, index) || !Has(index)) {
    // A date that is not an entry has no successor here, even if later entries exist.
    return false;
  }
  std::size_t found = 0;
  if (!FindFrom(index + 1, found)) return false;
  next = DayAt(found);
  cursor_ = found;
  cursorDate_ = next;
  cursorVersion_ = version_;
  return true;
}

}  // namespace qv
