/*
 * Measures how many bytes of UTF-8 text make up the first character a reader sees. DecodeAt checks
 * and decodes one sequence at a byte position and reports length 0 for anything it rejects.
 * FirstCharacterLength takes the first sequence and keeps adding the sequences after it while
 * Extends accepts them, or while a U+200D joiner pulls in the sequence that follows it. A first
 * byte that starts no valid sequence counts as one byte, so a caller stepping through text always
 * moves forward.
 */
#include "qvcalendar/host/Characters.h"

#include <cstdint>

namespace qv {
namespace {

struct Decoded {
  char32_t code = 0;
  std::size_t length = 0;  // 0: no valid sequence here
};

// Returns the empty Decoded when at is past the end, the lead byte is bad, the sequence is cut
// short, a continuation byte is wrong, or the value is overlong, above U+10FFFF or a surrogate.
Decoded DecodeAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return {};
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte's pattern gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and
  // 11110xxx is 4; continuation bytes 10xxxxxx and leads from 0xF8 up give 0.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                     : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return {};
  // 0x7F >> length keeps the lead's payload bits. For é (C3 A9), C3 & 0x1F is 0x03, and (0x03 <<
  // 6) | 0x29 gives 0xE9.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return {};
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms and surrogates are no characters.
  static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Smallest is indexed by length, so C0 80 decodes to 0, which is below 0x80, and is refused.
  if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

bool Extends(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) ||
         (c >= 0x0591 && c <= 0x05BD) || (c >= 0x064B && c <= 0x065F) ||
         (c >= 0x0E31 && c <= 0x0E3A && c != 0x0E32 && c != 0x0E33) ||
         (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
         (c >= 0x3099 && c <= 0x309A) || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
         (c >= 0xE0100 && c <= 0xE01EF) || c == 0x200C;
}

}  // namespace

std::size_t FirstCharacterLength(std::string_view text) {
  if (text.empty()) return 0;
  const Decoded first = DecodeAt(text, 0);
  // An undecodable first byte still advances the caller by one.
  if (first.length == 0) return 1;
  std::size_t end = first.length;
  for (;;) {
    const Decoded next = DecodeAt(text, end);
    if (next.length == 0) break;
    if (Extends(next.code)) {
      end += next.length;
    } else if (next.code == 0x200D) {  // a zero-width joiner binds the character after it too
      end += next.length;
      const Decoded joined = DecodeAt(text, end);
      // A joiner at the very end, or before bytes that do not decode, stays in the result with no
      // partner.
      if (joined.length == 0) break;
      end += joined.length;
    } else {
      break;
    }
  }
  return end;
}

}  // namespace qv
