#pragma once
// Published properties described once, in a table, and their persistence as plain text:
//
//   MonthsInWidth = 3
//   FirstWeekDay = fwdMonday
//   TodayColor = clBlue
//   WeekNumbersFont.Name = 'DejaVu Sans'
//
// Writing omits every value equal to the property's stored default, and reading takes an absent
// value as that default where construction starts from another one. Reading checks the whole
// text first and applies nothing when a line is malformed, names an unknown property, names one
// twice or carries a value of the wrong type; otherwise it applies the values in the table's
// order inside BeginLoading/EndLoading, so the component's Loaded runs once at the end. Blank
// lines and lines starting with '#' are ignored.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "qvcalendar/host/Export.h"

namespace qv {

enum class PropertyKind { Integer, Boolean, Color, Enumeration, String, FontStyles, Date };

struct QV_CORE_EXPORT PropertyType {
  PropertyKind Kind = PropertyKind::Integer;
  std::vector<std::string_view> EnumNames;  // ordinal order, for Enumeration
};

// Integer, Boolean (0/1), Color, Enumeration (ordinal), FontStyles (bits) and Date (the day's
// serial, written yyyy-mm-dd) are numbers.
using PropertyValue = std::variant<std::int64_t, std::string>;

template <class C>
struct PropertyInfo {
  std::string Name;
  PropertyType Type;
  std::optional<PropertyValue> Initial;        // what construction sets; none when it varies
  std::optional<PropertyValue> StoredDefault;  // none: always written
  std::function<PropertyValue(const C&)> Get;
  std::function<void(C&, const PropertyValue&)> Set;
};

QV_CORE_EXPORT std::string FormatPropertyValue(const PropertyType& type,
                                               const PropertyValue& value);
// On failure returns false and describes the problem in error.
QV_CORE_EXPORT bool ParsePropertyValue(const PropertyType& type, std::string_view text,
                                       PropertyValue& value, std::string& error);

struct QV_CORE_EXPORT PropertyLine {
  int Line = 0;  // 1-based
  std::string Name;
  std::string Value;
};
struct QV_CORE_EXPORT PropertyReadResult {
  bool Ok = true;
  std::string Error;  // "line N: ..." when not Ok
};

// Splits the text into "Name = value" lines; on a malformed line returns its error.
QV_CORE_EXPORT PropertyReadResult SplitPropertyLines(std::string_view text,
                                                     std::vector<PropertyLine>& lines);
QV_CORE_EXPORT PropertyReadResult PropertyLineError(int line, const std::string& message);

template <class C>
std::string WriteProperties(const C& object, const std::vector<PropertyInfo<C>>& table) {
  std::string out;
  for (const auto& property : table) {
    const PropertyValue value = property.Get(object);
    if (property.StoredDefault && *property.StoredDefault == value) continue;
    out.append(property.Name).append(" = ");
    out.append(FormatPropertyValue(property.Type, value)).append("\n");
  }
  return out;
}

template <class C>
PropertyReadResult ReadProperties(C& object, const std::vector<PropertyInfo<C>>& table,
                                  std::string_view text) {
  std::vector<PropertyLine> lines;
  if (PropertyReadResult split = SplitPropertyLines(text, lines); !split.Ok) return split;
  std::vector<std::optional<PropertyValue>> values(table.size());
  for (const PropertyLine& line : lines) {
    std::size_t index = 0;
    while (index < table.size() && table[index].Name != line.Name) ++index;
    if (index == table.size()) return PropertyLineError(line.Line, "unknown property '" + line.Name + "'");
    if (values[index]) return PropertyLineError(line.Line, "'" + line.Name + "' is given twice");
    PropertyValue value;
    std::string error;
    if (!ParsePropertyValue(table[index].Type, line.Value, value, error)) {
      return PropertyLineError(line.Line, "'" + line.Name + "': " + error);
    }
    values[index] = std::move(value);
  }
  // An absent line means the stored default. Where construction starts from another value (Year
  // and Month start at today's month), that default is applied, so a text always reads back as
  // the control that wrote it.
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& property = table[i];
    if (!values[i] && property.StoredDefault && property.Initial != property.StoredDefault) {
      values[i] = property.StoredDefault;
    }
  }
  // A setter may change other properties as it goes (a flat border turns the 3D look off and the
  // border single): a second pass gives each property the text names its own value again.
  object.BeginLoading();
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (values[i]) table[i].Set(object, *values[i]);
    }
  }
  object.EndLoading();
  return {};
}

}  // namespace qv
