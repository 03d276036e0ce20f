/*
 * Keeps the palette in one function-local static list. RegisterComponents finds or appends the
 * named page, and Palette returns that same list for reading.
 */
#include "qvcalendar/host/Registry.h"

#include <algorithm>

namespace qv {
namespace {

std::vector<TPalettePage>& Pages() {
  static std::vector<TPalettePage> pages;
  return pages;
}

}  // namespace

void RegisterComponents(const std::string& page, const std::vector<TComponentClass>& classes) {
  auto& pages = Pages();
  auto it = std::find_if(pages.begin(), pages.end(), [&](const TPalettePage& p) { return p.Name == page; });
  if (it == pages.end()) it = pages.insert(pages.end(), TPalettePage{page, {}});
  for (const TComponentClass& c : classes) {
    const auto same = [&](const TComponentClass& known) { return known.Name == c.Name; };
    // Duplicates are decided by name alone, so a later class with a name the page already has is
    // dropped and the first one is kept.
    if (std::none_of(it->Classes.begin(), it->Classes.end(), same)) it->Classes.push_back(c);
  }
}

const std::vector<TPalettePage>& Palette() { return Pages(); }

}  // namespace qv
