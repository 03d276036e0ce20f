#pragma once
// The published properties that the widget keeps in step with its surroundings (its locale) for
// as long as the application leaves them alone (the first day of the week its locale, the mirror
// its layout direction), as QWidget's font and palette follow the parent's.
// Writing one fixes it; its resetFoo() makes it follow again.

#include <algorithm>
#include <iterator>
#include <string_view>

namespace qv::qt {

inline constexpr std::string_view FollowingProperties[] = {"FirstWeekDay", "RightToLeft"};

inline bool FollowsSurroundings(std::string_view name) {
  return std::find(std::begin(FollowingProperties), std::end(FollowingProperties), name) !=
         std::end(FollowingProperties);
}

}  // namespace qv::qt
