// A form with the calendar as Designer writes it (CalendarForm.ui): built by the code uic made of
// it, built at run time by QUiLoader through the plugin, and saved back and built again.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QUiLoader>
#include <QtDesigner/QFormBuilder>

#include <memory>
#include <type_traits>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "ui_CalendarForm.h"

namespace {

using qv::qt::QVCalendarWidget;

struct FormValue {
  const char* property;
  QVariant value;
};

// What CalendarForm.ui sets on the calendar, as an application would set it in code.
std::vector<FormValue> FormValues() {
  QFont weekNumbers(QStringLiteral("DejaVu Sans"));
  weekNumbers.setPointSize(8);
  weekNumbers.setItalic(true);
  return {
      {"firstWeekDay", QVariant::fromValue(QVCalendarWidget::fwdMonday)},
      {"selectionKind", QVariant::fromValue(QVCalendarWidget::skWeek)},
      {"monthsInWidth", 2},
      {"todayColor", QColor(128, 0, 128)},
      {"dayAlignment", QVariant::fromValue(QVCalendarWidget::taLeftJustify)},
      {"showWeekNumbers", true},
      {"weekNumbersFont", weekNumbers},
  };
}

void ApplyFormValues(QVCalendarWidget& calendar) {
  for (const FormValue& value : FormValues()) {
    EXPECT_TRUE(calendar.setProperty(value.property, value.value)) << value.property;
  }
}

std::string Text(const QVariant& value) {
  QString text;
  QDebug(&text) << value;
  return text.toStdString();
}

// Every property that the calendar adds to QWidget's, and the size the calendar asks for, are
// expected's.
void ExpectSameCalendar(const QVCalendarWidget& actual, const QVCalendarWidget& expected) {
  const QMetaObject& meta = QVCalendarWidget::staticMetaObject;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    const QVariant value = property.read(&actual);
    const QVariant wanted = property.read(&expected);
    EXPECT_TRUE(value == wanted) << property.name() << ": " << Text(value) << " instead of "
                                 << Text(wanted);
  }
  EXPECT_EQ(actual.sizeHint(), expected.sizeHint());
}

QString PluginFolder() { return QFileInfo(QStringLiteral(QV_DESIGNER_PLUGIN)).absolutePath(); }

std::unique_ptr<QWidget> LoadForm(QIODevice& device) {
  QUiLoader loader;
  loader.addPluginPath(PluginFolder());
  std::unique_ptr<QWidget> form(loader.load(&device));
  EXPECT_NE(form, nullptr) << loader.errorString().toStdString();
  return form;
}

std::unique_ptr<QWidget> LoadCommittedForm() {
  QFile file(QStringLiteral(QV_DESIGNER_FORM));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << QV_DESIGNER_FORM;
  return LoadForm(file);
}

// QFormBuilder of Qt 6.4 writes an enumeration only when the property reads as an int, which a
// Q_ENUM property no longer does in Qt 6: it leaves every enumeration, QWidget's own too, out of
// the saved form. Given the value as an int, it writes the key.
class FormSaver : public QFormBuilder {
 protected:
  DomProperty* createProperty(QObject* object, const QString& name,
                              const QVariant& value) override {
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index >= 0 && meta->property(index).isEnumType() &&
        value.metaType().id() != QMetaType::Int) {
      return QFormBuilder::createProperty(object, name, QVariant(value.toInt()));
    }
    return QFormBuilder::createProperty(object, name, value);
  }
};

// The form saved and loaded again.
std::unique_ptr<QWidget> SavedAndLoaded(QWidget& form) {
  QByteArray text;
  QBuffer out(&text);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  FormSaver saver;
  saver.addPluginPath(PluginFolder());
  saver.save(&out, &form);
  out.close();
  QBuffer in(&text);
  EXPECT_TRUE(in.open(QIODevice::ReadOnly));
  return LoadForm(in);
}

TEST(DesignerForm, UicCodeBuildsTheCalendarOfTheForm) {
  QWidget form;
  Ui::CalendarForm ui;
  ui.setupUi(&form);
  static_assert(std::is_same_v<decltype(ui.calendar), QVCalendarWidget*>);

  // Each value of the form changes the calendar, so a value lost on the way would show.
  QVCalendarWidget reference;
  const QVCalendarWidget fresh;
  ApplyFormValues(reference);
  for (const FormValue& value : FormValues()) {
    EXPECT_FALSE(reference.property(value.property) == fresh.property(value.property))
        << value.property;
  }
  ExpectSameCalendar(*ui.calendar, reference);

  const qv::TQVCalendar& calendar = ui.calendar->calendar();
  EXPECT_EQ(calendar.FirstWeekDay(), qv::fwdMonday);
  EXPECT_EQ(calendar.SelectionKind(), qv::skWeek);
  EXPECT_EQ(calendar.MonthsInWidth(), 2);
  EXPECT_EQ(calendar.TodayColor(), qv::TColor{0x800080});
  EXPECT_EQ(calendar.DayAlignment(), qv::taLeftJustify);
  EXPECT_TRUE(calendar.ShowWeekNumbers());
  EXPECT_EQ(calendar.WeekNumbersFont().Name(), "DejaVu Sans");
  EXPECT_EQ(calendar.WeekNumbersFont().Style(), qv::fsItalic);
  EXPECT_EQ(calendar.WeekNumbersFont().Height(), reference.calendar().WeekNumbersFont().Height());

  // Shown in the form's layout, the calendar has its grid's size, two months across.
  form.show();
  EXPECT_TRUE(ui.calendar->isVisible());
  EXPECT_EQ(ui.calendar->size(), QSize(calendar.Width(), calendar.Height()));
  EXPECT_GT(calendar.Width(), fresh.sizeHint().width() * 3 / 2);
}

TEST(DesignerForm, LoaderBuildsTheCalendarThroughThePlugin) {
  QUiLoader loader;
  loader.addPluginPath(PluginFolder());
  EXPECT_TRUE(loader.availableWidgets().contains(
      QString::fromLatin1(QVCalendarWidget::staticMetaObject.className())));

  std::unique_ptr<QWidget> form = LoadCommittedForm();
  ASSERT_NE(form, nullptr);
  auto* calendar = form->findChild<QVCalendarWidget*>(QStringLiteral("calendar"));
  ASSERT_NE(calendar, nullptr);
  QVCalendarWidget reference;
  ApplyFormValues(reference);
  ExpectSameCalendar(*calendar, reference);
}

// Saved and loaded again, the form builds the same calendar. A form stores a font's size in whole
// points and the calendar draws in pixels: each font keeps the pixel size the calendar draws with.
TEST(DesignerForm, SavedFormBuildsTheSameCalendar) {
  std::unique_ptr<QWidget> form = LoadCommittedForm();
  ASSERT_NE(form, nullptr);
  std::unique_ptr<QWidget> again = SavedAndLoaded(*form);
  ASSERT_NE(again, nullptr);
  auto* before = form->findChild<QVCalendarWidget*>(QStringLiteral("calendar"));
  auto* after = again->findChild<QVCalendarWidget*>(QStringLiteral("calendar"));
  ASSERT_NE(before, nullptr);
  ASSERT_NE(after, nullptr);
  ExpectSameCalendar(*after, *before);
  EXPECT_EQ(after->calendar().SelectionKind(), qv::skWeek);

  struct Font {
    const char* property;
    const qv::TFont& (*of)(const QVCalendarWidget&);
  };
  const Font fonts[] = {
      {"font", [](const QVCalendarWidget& w) -> const qv::TFont& { return w.calendar().Font(); }},
      {"weekNumbersFont",
       [](const QVCalendarWidget& w) -> const qv::TFont& { return w.calendar().WeekNumbersFont(); }},
  };
  for (const Font& font : fonts) {
    SCOPED_TRACE(font.property);
    EXPECT_EQ(font.of(*after).Name(), font.of(*before).Name());
    EXPECT_EQ(font.of(*after).Height(), font.of(*before).Height());
    EXPECT_EQ(font.of(*after).Style(), font.of(*before).Style());
  }
}

}  // namespace
