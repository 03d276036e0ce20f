#include "qvcalendar/qt/designer/CalendarDesignerPlugin.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <string>

#include "qvcalendar/host/Registry.h"
#include "qvcalendar/package/Module.h"
#include "qvcalendar/calendar/Resources.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace qv::qt {
namespace {

// The core's palette is what a designer offers, so Designer's group is the palette page the
// module registers the calendar on, not a second copy of its name.
QString PalettePageOf(const std::string& className) {
  Register();
  for (const TPalettePage& page : Palette()) {
    for (const TComponentClass& component : page.Classes) {
      if (component.Name == className) return QString::fromStdString(page.Name);
    }
  }
  return {};
}

// The palette image's text rows as pixels; a space is transparent.
QImage ToQImage(const TResourceImage& resource) {
  QImage image(resource.Width, resource.Height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 0; y < resource.Height; ++y) {
    const char* row = resource.Rows[y];
    for (int x = 0; x < resource.Width && row[x] != '\0'; ++x) {
      if (row[x] == ' ') continue;
      const TColor color = ResourceColor(row[x]);  // 0x00BBGGRR
      image.setPixel(x, y, qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    }
  }
  return image;
}

}  // namespace

CalendarDesignerPlugin::CalendarDesignerPlugin(QObject* parent) : QObject(parent) {}

QString CalendarDesignerPlugin::name() const {
  return QString::fromLatin1(QVCalendarWidget::staticMetaObject.className());
}

QString CalendarDesignerPlugin::group() const { return PalettePageOf("TQVCalendar"); }

QIcon CalendarDesignerPlugin::icon() const {
  return QIcon(QPixmap::fromImage(ToQImage(PaletteBitmap())));
}

QString CalendarDesignerPlugin::toolTip() const {
  return QStringLiteral("Multi-month calendar");
}

QString CalendarDesignerPlugin::whatsThis() const {
  return QStringLiteral(
      "A grid of whole months, 1 to 10 across and 1 to 10 down, with week numbers, days of the "
      "neighbouring months, today outlined and marked days in bold. The user selects a day, a "
      "week, a run of days or, in multi-select mode, any set of days; the month buttons and the "
      "month list of a caption move the view.");
}

// What uic's code includes: the widget's entry header, as applications include it.
QString CalendarDesignerPlugin::includeFile() const {
  return QStringLiteral("qvcalendar/QVCalendarWidget.h");
}

bool CalendarDesignerPlugin::isContainer() const { return false; }

QWidget* CalendarDesignerPlugin::createWidget(QWidget* parent) {
  return new QVCalendarWidget(parent);
}

// No geometry: while fixedSize is true (its default) the widget takes its grid's size whatever a
// form says, so a calendar dropped on a form is as large as its months, and Designer saves that.
QString CalendarDesignerPlugin::domXml() const {
  return QStringLiteral("<ui language=\"c++\">\n"
                        " <widget class=\"%1\" name=\"calendar\"/>\n"
                        "</ui>\n")
      .arg(name());
}

bool CalendarDesignerPlugin::isInitialized() const { return initialized_; }

void CalendarDesignerPlugin::initialize(QDesignerFormEditorInterface*) { initialized_ = true; }

}  // namespace qv::qt
