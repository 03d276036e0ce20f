#pragma once
// Characters as a reader sees them in UTF-8 text.

#include <cstddef>
#include <string_view>

namespace qv {

// Bytes of the first character a reader sees: one whole UTF-8 sequence with the combining marks,
// variation selectors and zero-width joins that belong to it. A byte that starts no valid
// sequence counts as one character of its own. 0 for an empty text.
std::size_t FirstCharacterLength(std::string_view text);

}  // namespace qv
