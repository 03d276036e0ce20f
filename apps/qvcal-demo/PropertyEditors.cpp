/*
 * Builds the property panel's editors. EditorOfKind picks a widget by the property type's kind and
 * wires the user's signals to hooks.apply with a PropertyValue of that type. It returns the widget
 * with a show function that puts a calendar value into the widget without applying it again.
 * Integers, Booleans, enumerations, colours and font styles travel as int64 values. Text lines
 * pass strings as typed, parse other kinds' text, and call hooks.reject when the parse fails.
 * MakePropertyEditor names the widget after the property.
 */
#include "PropertyEditors.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <climits>
#include <string>

#include "qvcalendar/host/Font.h"
#include "qvcalendar/qt/QtConversions.h"
#include "qvcalendar/qt/QtPlatform.h"

namespace qvdemo {
namespace {

using qv::PropertyValue;

// Reads the int64 alternative; a value holding another alternative makes std::get throw
// std::bad_variant_access.
std::int64_t Number(const PropertyValue& value) { return std::get<std::int64_t>(value); }

PropertyEditor IntegerEditor(EditorHooks hooks) {
  auto* spin = new QSpinBox;
  // The whole int range, so the calendar, not the box, limits the value; the panel then shows what
  // the calendar holds.
  spin->setRange(INT_MIN, INT_MAX);
  // Applied on Enter, on leaving the box and on each step, not on each digit typed: typing 50
  // asks for 50, not for 5 first.
  spin->setKeyboardTracking(false);
  QObject::connect(spin, &QSpinBox::valueChanged, spin,
                   [apply = hooks.apply](int value) { apply(PropertyValue{std::int64_t{value}}); });
  return {spin, [spin](const PropertyValue& value) {
            // Blocked so that showing a value does not emit valueChanged and apply it again.
            const QSignalBlocker quiet(spin);
            spin->setValue(static_cast<int>(Number(value)));
          }};
}

PropertyEditor BooleanEditor(EditorHooks hooks) {
  auto* box = new QCheckBox;
  // clicked, unlike toggled, comes only from the user, so show's setChecked applies nothing.
  QObject::connect(box, &QCheckBox::clicked, box, [apply = hooks.apply](bool checked) {
    apply(PropertyValue{std::int64_t{checked ? 1 : 0}});
  });
  return {box, [box](const PropertyValue& value) { box->setChecked(Number(value) != 0); }};
}

PropertyEditor EnumerationEditor(const qv::PropertyType& type, EditorHooks hooks) {
  auto* combo = new QComboBox;
  // Items are added in table order, so an item's index is the enumeration's value; activated
  // likewise fires only on a user's choice.
  for (std::string_view name : type.EnumNames) {
    combo->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }
  QObject::connect(combo, &QComboBox::activated, combo,
                   [apply = hooks.apply](int index) { apply(PropertyValue{std::int64_t{index}}); });
  return {combo, [combo](const PropertyValue& value) {
            combo->setCurrentIndex(static_cast<int>(Number(value)));
          }};
}

// A line of property text, applied when the user has changed it and leaves it or presses Enter.
QLineEdit* TextLine(const qv::PropertyType& type, EditorHooks hooks) {
  auto* line = new QLineEdit;
  QObject::connect(line, &QLineEdit::editingFinished, line, [line, type, hooks] {
    // editingFinished also comes when the user leaves a line they did not change; only changed
    // text is applied, and the flag reset below applies it once.
    if (!line->isModified()) return;
    line->setModified(false);
    PropertyValue value;
    std::string error;
    if (type.Kind == qv::PropertyKind::String) {
      value = line->text().toStdString();
    } else if (!qv::ParsePropertyValue(type, line->text().toStdString(), value, error)) {
      // Text that does not parse goes to reject with the parser's message, and nothing is applied.
      return hooks.reject(QString::fromStdString(error));
    }
    hooks.apply(value);
  });
  return line;
}

PropertyEditor StringEditor(const qv::PropertyType& type, EditorHooks hooks) {
  QLineEdit* line = TextLine(type, std::move(hooks));
  return {line, [line, type](const PropertyValue& value) {
            const auto* text = std::get_if<std::string>(&value);
            // A string value is shown as it is; other kinds, such as dates, are shown as their
            // property text.
            line->setText(QString::fromStdString(text ? *text : qv::FormatPropertyValue(type, value)));
          }};
}

QIcon Swatch(const QColor& color) {
  QPixmap pixmap(16, 16);
  pixmap.fill(color);
  return QIcon(pixmap);
}

// The colour's text (clBlue, clHighlight, $00FF8000) beside a button in the colour as the screen
// shows it, which opens a colour dialog.
PropertyEditor ColorEditor(const qv::PropertyType& type, EditorHooks hooks) {
  auto* editor = new QWidget;
  auto* layout = new QHBoxLayout(editor);
  layout->setContentsMargins(0, 0, 0, 0);
  QLineEdit* line = TextLine(type, hooks);
  auto* pick = new QToolButton;
  pick->setToolTip(QStringLiteral("Choose a colour"));
  layout->addWidget(pick);
  layout->addWidget(line, 1);
  // Shared by the button's click and by show, so the dialog opens on the colour last shown.
  auto shown = std::make_shared<QColor>();
  QObject::connect(pick, &QToolButton::clicked, pick, [pick, shown, apply = hooks.apply] {
    const QColor chosen = QColorDialog::getColor(*shown, pick);
    // A cancelled dialog returns an invalid colour, and nothing is applied.
    if (chosen.isValid()) apply(PropertyValue{std::int64_t{qv::qt::FromQColor(chosen)}});
  });
  return {editor, [line, pick, shown, type](const PropertyValue& value) {
            line->setText(QString::fromStdString(qv::FormatPropertyValue(type, value)));
            *shown = qv::qt::ToQColorResolved(static_cast<qv::TColor>(Number(value)),
                                              &qv::qt::ApplicationPlatform());
            pick->setIcon(Swatch(*shown));
          }};
}

struct StyleBit {
  const char* name;
  const char* label;
  qv::TFontStyle bit;
};
// Box i in FontStylesEditor stands for StyleBits[i].bit, so the order here is the order of the
// boxes.
constexpr StyleBit StyleBits[] = {{"fsBold", "Bold", qv::fsBold},
                                  {"fsItalic", "Italic", qv::fsItalic},
                                  {"fsUnderline", "Underline", qv::fsUnderline},
                                  {"fsStrikeOut", "Strike out", qv::fsStrikeOut}};

PropertyEditor FontStylesEditor(EditorHooks hooks) {
  auto* editor = new QWidget;
  auto* layout = new QGridLayout(editor);
  layout->setContentsMargins(0, 0, 0, 0);
  std::vector<QCheckBox*> boxes;
  for (const StyleBit& style : StyleBits) {
    auto* box = new QCheckBox(QString::fromLatin1(style.label));
    box->setObjectName(QString::fromLatin1(style.name));
    const int index = static_cast<int>(boxes.size());
    // Two boxes per row: Bold and Italic on the first, Underline and Strike out on the second.
    layout->addWidget(box, index / 2, index % 2);
    boxes.push_back(box);
  }
  for (QCheckBox* box : boxes) {
    QObject::connect(box, &QCheckBox::clicked, box, [boxes, apply = hooks.apply] {
      // Each click rebuilds the whole set from every box; for example, Bold and Underline checked
      // gives fsBold | fsUnderline.
      std::int64_t bits = 0;
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]->isChecked()) bits |= StyleBits[i].bit;
      }
      apply(PropertyValue{bits});
    });
  }
  return {editor, [boxes](const PropertyValue& value) {
            for (std::size_t i = 0; i < boxes.size(); ++i) {
              // setChecked does not emit clicked, so showing a value applies nothing.
              boxes[i]->setChecked((Number(value) & StyleBits[i].bit) != 0);
            }
          }};
}

PropertyEditor EditorOfKind(const qv::PropertyType& type, EditorHooks hooks) {
  switch (type.Kind) {
    case qv::PropertyKind::Integer:
      return IntegerEditor(std::move(hooks));
    case qv::PropertyKind::Boolean:
      return BooleanEditor(std::move(hooks));
    case qv::PropertyKind::Enumeration:
      return EnumerationEditor(type, std::move(hooks));
    case qv::PropertyKind::Color:
      return ColorEditor(type, std::move(hooks));
    case qv::PropertyKind::String:
    case qv::PropertyKind::Date:
      // Dates share the string editor; only strings skip parsing.
      return StringEditor(type, std::move(hooks));
    case qv::PropertyKind::FontStyles:
      return FontStylesEditor(std::move(hooks));
  }
  return {};
}

}  // namespace

PropertyEditor MakePropertyEditor(const QString& name, const qv::PropertyType& type,
                                  EditorHooks hooks) {
  PropertyEditor editor = EditorOfKind(type, std::move(hooks));
  // The font styles' check boxes keep their own style names under this one.
  editor.widget->setObjectName(name);
  return editor;
}

}  // namespace qvdemo
