/*
 * Turns a Qt Quick palette object into a QPalette by reading it through Qt properties. Each group
 * is looked up as a QObject-valued property named for it, then each colour role as a colour
 * property of that object. Only valid colours are set on a default QPalette, so a group or role
 * the object lacks keeps the default palette's colour.
 */
#include "qvcalendar/quick/QuickPalette.h"

#include <QColor>
#include <QVariant>

#include <utility>

namespace qv::quick {

// Read through the meta-object system: Qt Quick's palette types are not public C++ API.
QPalette PaletteOf(const QObject& quickPalette) {
  static const std::pair<const char*, QPalette::ColorGroup> groups[] = {
      {"active", QPalette::Active}, {"inactive", QPalette::Inactive}, {"disabled", QPalette::Disabled}};
  static const std::pair<const char*, QPalette::ColorRole> roles[] = {
      {"window", QPalette::Window},       {"windowText", QPalette::WindowText},
      {"base", QPalette::Base},           {"alternateBase", QPalette::AlternateBase},
      {"text", QPalette::Text},           {"button", QPalette::Button},
      {"buttonText", QPalette::ButtonText}, {"brightText", QPalette::BrightText},
      {"light", QPalette::Light},         {"midlight", QPalette::Midlight},
      {"mid", QPalette::Mid},             {"dark", QPalette::Dark},
      {"shadow", QPalette::Shadow},       {"highlight", QPalette::Highlight},
      {"highlightedText", QPalette::HighlightedText}, {"placeholderText", QPalette::PlaceholderText}};
  QPalette palette;
  for (const auto& [groupName, group] : groups) {
    const QObject* colours = quickPalette.property(groupName).value<QObject*>();
    // A group that is unset, or is not an object, is skipped whole.
    if (!colours) continue;
    for (const auto& [roleName, role] : roles) {
      const QColor colour = colours->property(roleName).value<QColor>();
      if (colour.isValid()) palette.setColor(group, role, colour);
    }
  }
  return palette;
}

}  // namespace qv::quick
