#pragma once
// The published properties that the widget keeps in step with its surroundings for as long as
// the application leaves them alone (the first day of the week its locale, the colours its
// palette, the mirror its layout direction, the cell, caption and title sizes its font), as
// QWidget's font and palette follow the parent's.
// Writing one fixes it; its resetFoo() (for a colour also an invalid QColor) makes it follow again.

#include <algorithm>
#include <iterator>
#include <string_view>

namespace qv::qt {

inline constexpr std::string_view FollowingProperties[] = {
    "FirstWeekDay",  "RightToLeft",   "Color",          "CaptionsColor", "TitlesColor",
    "LinesColor",    "DividersColor", "PrevMonthColor", "NextMonthColor", "DayWidth",
    "DayHeight",     "CaptionHeight", "TitlesHeight"};

inline bool FollowsSurroundings(std::string_view name) {
  return std::find(std::begin(FollowingProperties), std::end(FollowingProperties), name) !=
         std::end(FollowingProperties);
}

}  // namespace qv::qt
