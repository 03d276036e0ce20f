// Writes the Qt property declarations of QVCalendarWidget from the calendar's published-property
// table, so that the Qt side has every published property and no second list to keep in step.
//
//   qvcal-qtprops OUTPUT.h
//
// Each property Foo becomes the Q_PROPERTY foo (first letter lowered) with foo() and setFoo():
// integers as int, Booleans as bool, colours as QColor, enumerations as a Q_ENUM named after the
// property with the table's value names (for QML, QV_CALENDAR_QML_PROPERTIES, also with capital
// first letters), and the attributes of a font (WeekNumbersFont.Name,
// .Height, .Color, .Style) as one QFont, days as QDate; each with the NOTIFY signal fooChanged(),
// and those that follow the widget's surroundings with resetFoo(). Left, Top, Width, Height,
// Cursor and Font are QWidget's own geometry, cursor and font, which the widget maps onto the
// calendar.

#include <cctype>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "qvcalendar/calendar/PublishedProperties.h"
#include "qvcalendar/qt/FollowingProperties.h"

namespace {

const std::set<std::string> QWidgetOwn = {"Left", "Top", "Width", "Height", "Cursor", "Font"};

std::string Lowered(std::string name) {
  name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

std::string Accessors(const std::string& type, const std::string& name, const std::string& read,
                      const std::string& write) {
  const std::string qtName = Lowered(name);
  std::ostringstream out;
  const bool follows = qv::qt::FollowsSurroundings(name);
  out << "  Q_PROPERTY(" << type << " " << qtName << " READ " << qtName << " WRITE set" << name
      << (follows ? " RESET reset" + name : std::string()) << " NOTIFY " << qtName
      << "Changed) \\\n"
      << "  " << type << " " << qtName << "() const { return " << read << "; } \\\n"
      << "  void set" << name << "(" << (type == "QColor" || type == "QFont" || type == "QDate" ? "const " + type + "&" : type)
      << " value) { " << write << "; } \\\n"
      << "  Q_SIGNAL void " << qtName << "Changed(); \\\n";
  if (follows) out << "  void reset" << name << "() { resetPublished(\"" << name << "\"); } \\\n";
  return out.str();
}

// qmlNames: each enumeration value also under its name with a capital first letter (skFree and
// SkFree), since QML reaches only those; the widget's enumerations keep the table's names alone,
// which Designer lists.
std::string Declarations(bool qmlNames) {
  std::ostringstream out;
  std::set<std::string> fonts;
  for (const auto& property : qv::PublishedProperties()) {
    const std::string& name = property.Name;
    const auto dot = name.find('.');
    if (dot != std::string::npos) {
      const std::string font = name.substr(0, dot);
      if (QWidgetOwn.count(font) || !fonts.insert(font).second) continue;
      out << Accessors("QFont", font, "publishedFont(\"" + font + "\")",
                       "setPublishedFont(\"" + font + "\", value)");
      continue;
    }
    if (QWidgetOwn.count(name)) continue;
    const std::string quoted = "\"" + name + "\"";
    switch (property.Type.Kind) {
      case qv::PropertyKind::Integer:
        out << Accessors("int", name, "static_cast<int>(publishedNumber(" + quoted + "))",
                         "setPublishedNumber(" + quoted + ", value)");
        break;
      case qv::PropertyKind::Boolean:
        out << Accessors("bool", name, "publishedNumber(" + quoted + ") != 0",
                         "setPublishedNumber(" + quoted + ", value ? 1 : 0)");
        break;
      case qv::PropertyKind::Color:
        out << Accessors("QColor", name, "publishedColor(" + quoted + ")",
                         "setPublishedColor(" + quoted + ", value)");
        break;
      case qv::PropertyKind::Enumeration: {
        out << "  enum " << name << " {";
        for (std::size_t i = 0; i < property.Type.EnumNames.size(); ++i) {
          out << (i ? ", " : " ") << property.Type.EnumNames[i] << " = " << i;
        }
        for (std::size_t i = 0; qmlNames && i < property.Type.EnumNames.size(); ++i) {
          std::string capital(property.Type.EnumNames[i]);
          capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
          out << ", " << capital << " = " << i;
        }
        out << " }; \\\n  Q_ENUM(" << name << ") \\\n";
        out << Accessors(name, name,
                         "static_cast<" + name + ">(publishedNumber(" + quoted + "))",
                         "setPublishedNumber(" + quoted + ", value)");
        break;
      }
      case qv::PropertyKind::Date:
        out << Accessors("QDate", name, "publishedDate(" + quoted + ")",
                         "setPublishedDate(" + quoted + ", value)");
        break;
      case qv::PropertyKind::String:
      case qv::PropertyKind::FontStyles:
        std::cerr << "qvcal-qtprops: no Qt type for property " << name << "\n";
        std::exit(1);
    }
  }
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qvcal-qtprops OUTPUT.h\n";
    return 2;
  }
  std::ostringstream text;
  text << "#pragma once\n"
       << "// Generated by qvcal-qtprops from the calendar's published-property table.\n\n"
       << "#define QV_CALENDAR_QT_PROPERTIES \\\n public: \\\n"
       << Declarations(false) << " private:\n\n"
       << "#define QV_CALENDAR_QML_PROPERTIES \\\n public: \\\n"
       << Declarations(true) << " private:\n";
  // Written only when it changed: an unchanged table rebuilds nothing that includes it.
  std::ifstream existing(argv[1]);
  std::ostringstream old;
  old << existing.rdbuf();
  if (existing && old.str() == text.str()) return 0;
  std::ofstream out(argv[1]);
  out << text.str();
  if (!out) {
    std::cerr << "qvcal-qtprops: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
