/*
 * Turns property values into the one-line text of a "Name = value" file and reads such text back.
 * FormatPropertyValue and ParsePropertyValue choose a writer or reader by the property's kind.
 * Those helpers share the name tables and ParseNumber, so colours and font styles are spelled by
 * name or as '$' hexadecimal in both directions. Strings use quoted runs joined with #N character
 * codes, and dates use yyyy-mm-dd. Reading matches names regardless of letter case.
 * SplitPropertyLines counts every physical line, including the ones it skips, so each error names
 * the line where it occurs.
 */
#include "qvcalendar/host/PropertyText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>

#include "qvcalendar/host/Color.h"
#include "qvcalendar/host/Dates.h"
#include "qvcalendar/host/Font.h"

namespace qv {
namespace {

// A spelled name and the number it stands for; both reading and writing search these tables
// linearly.
struct NamedValue {
  std::string_view Name;
  std::int64_t Value;
};

// FormatColor writes the first name whose value matches and otherwise falls back to hexadecimal;
// ParseColor accepts these names in any letter case.
constexpr std::array<NamedValue, 25> ColorNames{{
    {"clBlack", clBlack},         {"clMaroon", clMaroon},
    {"clGreen", clGreen},         {"clOlive", clOlive},
    {"clNavy", clNavy},           {"clPurple", clPurple},
    {"clTeal", clTeal},           {"clGray", clGray},
    {"clSilver", clSilver},       {"clRed", clRed},
    {"clLime", clLime},           {"clYellow", clYellow},
    {"clBlue", clBlue},           {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},           {"clWhite", clWhite},
    {"clWindow", clWindow},       {"clWindowText", clWindowText},
    {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},     {"clBtnShadow", clBtnShadow},
    {"clBtnText", clBtnText},     {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow},
}};

// This order, not the order in the text that was read, is the order in which FormatFontStyles
// writes the set bits.
constexpr std::array<NamedValue, 4> FontStyleNames{{
    {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline},
    {"fsStrikeOut", fsStrikeOut},
}};

// Compares byte by byte through tolower in the current C locale; the lengths must match first, so
// a prefix never counts as equal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Strips whitespace as isspace sees it from both ends, which includes the carriage return at the
// end of a CRLF line.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A whole decimal number, or hexadecimal after '$'.
bool ParseNumber(std::string_view text, std::int64_t& value) {
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    text.remove_prefix(1);
    base = 16;
  }
  if (text.empty()) return false;
  // from_chars must consume every character, so '12x' and a bare '$' fail. A leading '+' is
  // refused, and a value beyond int64 reports out of range and fails. Callers then apply their own
  // narrower ranges.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return ec == std::errc() && end == text.data() + text.size();
}

std::string FormatColor(std::int64_t value) {
  for (const auto& named : ColorNames) {
    if (named.Value == value) return std::string(named.Name);
  }
  // No name matched: the low 32 bits are written as eight hex digits after '$', a form that
  // ParseColor reads back.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "$%08X", static_cast<unsigned>(value));
  return buffer;
}

// Each set bit that has a name is written in table order, joined by ', '; bits without a name are
// dropped, and no bits at all gives '[]'.
std::string FormatFontStyles(std::int64_t bits) {
  std::string out = "[";
  for (const auto& named : FontStyleNames) {
    if (!(bits & named.Value)) continue;
    if (out.size() > 1) out += ", ";
    out += named.Name;
  }
  return out + "]";
}

// Line breaks and other control characters would break the one-line form: they are written as
// #N between quoted runs, 'Sans'#10'Serif'.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// A quoted run opens only before a printable character and closes before each #N, and quotes
// inside a run are doubled. For example, It's becomes 'It''s', a line break between a and b
// becomes 'a'#10'b', and the empty string becomes ''.
std::string Quote(const std::string& text) {
  std::string out;
  bool quoted = false;
  for (char c : text) {
    if (IsControl(c)) {
      if (quoted) out += '\'';
      quoted = false;
      out += '#' + std::to_string(static_cast<unsigned char>(c));
      continue;
    }
    if (!quoted) out += '\'';
    quoted = true;
    out += c;
    if (c == '\'') out += '\'';
  }
  if (quoted) out += '\'';
  return out.empty() ? "''" : out;
}

bool ParseColor(std::string_view text, PropertyValue& value, std::string& error) {
  for (const auto& named : ColorNames) {
    if (EqualsIgnoringCase(named.Name, text)) {
      value = named.Value;
      return true;
    }
  }
  std::int64_t number = 0;
  // Numbers from INT32_MIN to UINT32_MAX are accepted and stored as their 32-bit pattern, so -1 is
  // kept as 4294967295, the same value that $FFFFFFFF gives.
  if (!ParseNumber(text, number) || number < INT32_MIN || number > UINT32_MAX) {
    error = "expects a colour name, $BBGGRR or a 32-bit number, got '" + std::string(text) + "'";
    return false;
  }
  value = static_cast<std::int64_t>(static_cast<std::uint32_t>(number));
  return true;
}

bool ParseFontStyles(std::string_view text, PropertyValue& value, std::string& error) {
  // The error is set before any check so that every early return carries it; on success it is left
  // unused.
  error = "expects a set such as [fsBold, fsItalic], got '" + std::string(text) + "'";
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
  std::string_view rest = Trim(text.substr(1, text.size() - 2));
  std::int64_t bits = 0;
  // Items are split at each comma and trimmed. An empty or unknown item rejects the whole set,
  // '[]' gives no bits, and a repeated name ORs the same bit again.
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view item = Trim(rest.substr(0, comma));
    const NamedValue* found = nullptr;
    for (const auto& named : FontStyleNames) {
      if (EqualsIgnoringCase(named.Name, item)) found = &named;
    }
    if (!found) return false;
    bits |= found->Value;
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  value = bits;
  return true;
}

// One quoted run from text[i] (a quote), with '' for a quote inside; i ends past its closing quote.
bool ParseQuotedRun(std::string_view text, std::size_t& i, std::string& out) {
  // A doubled quote inside the run yields one quote and skips the second; a single quote ends the
  // run. Reaching the end of the text without a closing quote fails, so 'abc is rejected.
  for (++i; i < text.size(); ++i) {
    if (text[i] != '\'') {
      out += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '\'') {
      out += '\'';
      ++i;
    } else {
      ++i;
      return true;
    }
  }
  return false;
}

// One #N from text[i], N a character code 0..255; i ends past its digits.
bool ParseCharacterCode(std::string_view text, std::size_t& i, std::string& out) {
  int code = 0;
  const std::size_t first = ++i;
  // At most three digits are read, so #1000 reads #100 and leaves a 0 that ParseString rejects
  // because it is neither a quote nor '#'. Both #256 and a bare # fail.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && i - first < 3; ++i) {
    code = code * 10 + (text[i] - '0');
  }
  if (i == first || code > 255) return false;
  out += static_cast<char>(code);
  return true;
}

bool ParseString(std::string_view text, PropertyValue& value, std::string& error) {
  error = "expects a quoted text such as 'DejaVu Sans', got " + std::string(text);
  if (text.empty()) return false;
  std::string out;
  // The text must consist only of adjacent runs and codes; any other character, including a space
  // between them, fails. '' reads as the empty string.
  for (std::size_t i = 0; i < text.size();) {
    const bool ok = text[i] == '\''  ? ParseQuotedRun(text, i, out)
                    : text[i] == '#' ? ParseCharacterCode(text, i, out)
                                     : false;
    if (!ok) return false;
  }
  value = std::move(out);
  return true;
}

// Decimal digits only, at most nine of them.
bool ParseDigits(std::string_view text, int& value) {
  // Nine digits keep the value below INT_MAX, so no overflow check is needed.
  if (text.empty() || text.size() > 9) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// yyyy-mm-dd, a day of years 1..9999.
bool ParseDate(std::string_view text, PropertyValue& value, std::string& error) {
  // The year ends at the first dash and the month at the second; the day takes the rest, where a
  // further dash fails ParseDigits. The fields need no fixed width, and TryEncodeDate decides
  // whether the numbers name a real day.
  const auto dash1 = text.find('-');
  const auto dash2 = dash1 == std::string_view::npos ? dash1 : text.find('-', dash1 + 1);
  int year = 0, month = 0, day = 0;
  TDate date = 0;
  if (dash2 == std::string_view::npos || !ParseDigits(text.substr(0, dash1), year) ||
      !ParseDigits(text.substr(dash1 + 1, dash2 - dash1 - 1), month) ||
      !ParseDigits(text.substr(dash2 + 1), day) || !TryEncodeDate(year, month, day, date)) {
    error = "expects a date yyyy-mm-dd of years 1 to 9999, got '" + std::string(text) + "'";
    return false;
  }
  value = static_cast<std::int64_t>(date);
  return true;
}

}  // namespace

std::string FormatPropertyValue(const PropertyType& type, const PropertyValue& value) {
  // A string value is quoted whatever the kind; any other value holds the int64 alternative, so
  // the std::get below cannot fail.
  if (const auto* text = std::get_if<std::string>(&value)) return Quote(*text);
  const std::int64_t number = std::get<std::int64_t>(value);
  switch (type.Kind) {
    case PropertyKind::Boolean:
      return number ? "True" : "False";
    case PropertyKind::Color:
      return FormatColor(number);
    case PropertyKind::Enumeration:
      if (number >= 0 && static_cast<std::size_t>(number) < type.EnumNames.size()) {
        return std::string(type.EnumNames[static_cast<std::size_t>(number)]);
      }
      return std::to_string(number);
    case PropertyKind::FontStyles:
      return FormatFontStyles(number);
    case PropertyKind::Date:
      return FormatDateTime("yyyy-mm-dd", static_cast<TDate>(number));
    // Integer values land here and are written in decimal.
    default:
      return std::to_string(number);
  }
}

bool ParsePropertyValue(const PropertyType& type, std::string_view text, PropertyValue& value,
                        std::string& error) {
  // Surrounding whitespace is dropped for every kind, so String keeps spaces only inside its
  // quotes.
  text = Trim(text);
  switch (type.Kind) {
    case PropertyKind::Integer: {
      std::int64_t number = 0;
      // Only the signed 32-bit range is accepted: $FFFFFFFF (4294967295) fails here, although
      // ParseColor takes it.
      if (!ParseNumber(text, number) || number < INT32_MIN || number > INT32_MAX) {
        error = "expects a 32-bit integer, got '" + std::string(text) + "'";
        return false;
      }
      value = number;
      return true;
    }
    case PropertyKind::Boolean:
      if (EqualsIgnoringCase(text, "True") || EqualsIgnoringCase(text, "False")) {
        value = std::int64_t{EqualsIgnoringCase(text, "True") ? 1 : 0};
        return true;
      }
      error = "expects True or False, got '" + std::string(text) + "'";
      return false;
    case PropertyKind::Color:
      return ParseColor(text, value, error);
    case PropertyKind::Enumeration:
      // The first name that is equal up to letter case wins, and its position becomes the stored
      // ordinal.
      for (std::size_t i = 0; i < type.EnumNames.size(); ++i) {
        if (EqualsIgnoringCase(type.EnumNames[i], text)) {
          value = static_cast<std::int64_t>(i);
          return true;
        }
      }
      error = "expects one of";
      for (std::string_view name : type.EnumNames) error.append(" ").append(name);
      error += ", got '" + std::string(text) + "'";
      return false;
    case PropertyKind::String:
      return ParseString(text, value, error);
    case PropertyKind::FontStyles:
      return ParseFontStyles(text, value, error);
    case PropertyKind::Date:
      return ParseDate(text, value, error);
  }
  // Reached only for a kind that none of the cases covers; error is left unchanged.
  return false;
}

PropertyReadResult PropertyLineError(int line, const std::string& message) {
  return {false, "line " + std::to_string(line) + ": " + message};
}

PropertyReadResult SplitPropertyLines(std::string_view text, std::vector<PropertyLine>& lines) {
  int number = 0;
  while (!text.empty()) {
    // Every physical line is counted, blank and comment lines included, so the reported numbers
    // match the text's own lines.
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // A trailing newline leaves the text empty and ends the loop without adding an empty line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    // The line is split at the first '=', so a value may itself contain '=', as in 'a=b'.
    const std::size_t equals = line.find('=');
    const std::string_view name = equals == std::string_view::npos ? line : Trim(line.substr(0, equals));
    // A line with no '=' or with nothing before it stops the split with an error; the lines
    // collected so far remain in lines.
    if (equals == std::string_view::npos || name.empty()) {
      return PropertyLineError(number, "expected 'Name = value', got '" + std::string(line) + "'");
    }
    lines.push_back({number, std::string(name), std::string(Trim(line.substr(equals + 1)))});
  }
  return {};
}

}  // namespace qv
