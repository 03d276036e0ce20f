// The Designer plugin as Designer sees it: the built plugin file loaded through QPluginLoader,
// asked what Designer asks, and the widget it builds.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Registry.h"
#include "qvcalendar/package/Module.h"
#include "qvcalendar/calendar/Resources.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace {

using qv::qt::QVCalendarWidget;

// One loader for the whole run, as in Designer: the plugin stays loaded.
QDesignerCustomWidgetInterface* Plugin() {
  static QPluginLoader loader(QStringLiteral(QV_DESIGNER_PLUGIN));
  QObject* instance = loader.instance();
  if (!instance) ADD_FAILURE() << loader.errorString().toStdString();
  return qobject_cast<QDesignerCustomWidgetInterface*>(instance);
}

TEST(DesignerPlugin, DescribesTheCalendarWidget) {
  QDesignerCustomWidgetInterface* plugin = Plugin();
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->name(), QStringLiteral("qv::qt::QVCalendarWidget"));
  EXPECT_EQ(plugin->name(), QString::fromLatin1(QVCalendarWidget::staticMetaObject.className()));
  EXPECT_EQ(plugin->includeFile(), QStringLiteral("qvcalendar/QVCalendarWidget.h"));
  // uic's code includes it as it stands: it must resolve from the include root that applications
  // get, in this build as in an installation.
  EXPECT_TRUE(QFile::exists(QStringLiteral(QV_INCLUDE_ROOT "/") + plugin->includeFile()));
  EXPECT_FALSE(plugin->isContainer());
  EXPECT_FALSE(plugin->toolTip().isEmpty());
  EXPECT_FALSE(plugin->whatsThis().isEmpty());
}

TEST(DesignerPlugin, GroupIsThePalettePageOfTheCalendar) {
  QDesignerCustomWidgetInterface* plugin = Plugin();
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->group(), QStringLiteral("Tandrel"));
  qv::Register();
  QString page;
  for (const qv::TPalettePage& candidate : qv::Palette()) {
    for (const qv::TComponentClass& component : candidate.Classes) {
      if (component.Name == "TQVCalendar") page = QString::fromStdString(candidate.Name);
    }
  }
  EXPECT_EQ(plugin->group(), page);
}

// Every pixel of the 24 x 24 icon is the palette image's: its colour, or transparent for a space.
TEST(DesignerPlugin, IconIsThePaletteImage) {
  QDesignerCustomWidgetInterface* plugin = Plugin();
  ASSERT_NE(plugin, nullptr);
  const QIcon icon = plugin->icon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_TRUE(icon.availableSizes().contains(QSize(24, 24)));
  const QImage image = icon.pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(image.size(), QSize(24, 24));

  const qv::TResourceImage& palette = qv::PaletteBitmap();
  ASSERT_EQ(palette.Width, 24);
  ASSERT_EQ(palette.Height, 24);
  int wrong = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const char c = palette.Rows[y][x];
      const qv::TColor color = qv::ResourceColor(c);
      const QRgb expected = c == ' ' ? qRgba(0, 0, 0, 0)
                                     : qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
      const QRgb actual = image.pixel(x, y);
      const bool same = c == ' ' ? qAlpha(actual) == 0 : actual == expected;
      if (!same && wrong++ < 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") '" << c << "': " << std::hex << actual
                      << " instead of " << expected;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Designer, the plugin and the application share one QVCalendarWidget (the shared widget
// library): the widget the plugin builds is one that qobject_cast recognises.
TEST(DesignerPlugin, CreatesTheCalendarWidget) {
  QDesignerCustomWidgetInterface* plugin = Plugin();
  ASSERT_NE(plugin, nullptr);
  QWidget parent;
  QWidget* widget = plugin->createWidget(&parent);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->parentWidget(), &parent);
  EXPECT_EQ(widget->metaObject(), &QVCalendarWidget::staticMetaObject);
  EXPECT_NE(qobject_cast<QVCalendarWidget*>(widget), nullptr);
}

TEST(DesignerPlugin, DomXmlNamesTheClassAndACalendar) {
  QDesignerCustomWidgetInterface* plugin = Plugin();
  ASSERT_NE(plugin, nullptr);
  QXmlStreamReader xml(plugin->domXml());
  ASSERT_TRUE(xml.readNextStartElement());
  EXPECT_EQ(xml.name(), QStringLiteral("ui"));
  int widgets = 0;
  while (xml.readNextStartElement()) {
    if (xml.name() == QStringLiteral("widget")) {
      ++widgets;
      EXPECT_EQ(xml.attributes().value(QStringLiteral("class")), plugin->name());
      EXPECT_EQ(xml.attributes().value(QStringLiteral("name")), QStringLiteral("calendar"));
    }
    xml.skipCurrentElement();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(widgets, 1);
}

// What Designer drops on a form: the widget that domXml describes, built as a form loader builds
// it. It names no geometry: the calendar takes its grid's size by itself.
TEST(DesignerPlugin, DomXmlBuildsACalendarOfItsGridSize) {
  QDesignerCustomWidgetInterface* plugin = Plugin();
  ASSERT_NE(plugin, nullptr);
  QUiLoader loader;
  loader.addPluginPath(QFileInfo(QStringLiteral(QV_DESIGNER_PLUGIN)).absolutePath());
  QByteArray xml = plugin->domXml().toUtf8();
  QBuffer buffer(&xml);
  std::unique_ptr<QWidget> widget(loader.load(&buffer));
  ASSERT_NE(widget, nullptr) << loader.errorString().toStdString();
  auto* calendar = qobject_cast<QVCalendarWidget*>(widget.get());
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(calendar->objectName(), QStringLiteral("calendar"));
  EXPECT_EQ(calendar->size(), QSize(calendar->calendar().Width(), calendar->calendar().Height()));
  EXPECT_EQ(calendar->size(), calendar->sizeHint());
}

// Designer's property editor edits a property that is designable and writable and of a type it
// has an editor for; every property the calendar adds to QWidget's is one.
TEST(DesignerPlugin, EveryCalendarPropertyIsEditableInDesigner) {
  const QMetaObject& meta = QVCalendarWidget::staticMetaObject;
  ASSERT_GT(meta.propertyCount(), meta.propertyOffset());
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    SCOPED_TRACE(property.name());
    EXPECT_TRUE(property.isDesignable());
    EXPECT_TRUE(property.isWritable());
    EXPECT_TRUE(property.isStored());
    const int type = property.metaType().id();
    const bool edited = property.isEnumType() || type == QMetaType::Int ||
                        type == QMetaType::Bool || type == QMetaType::QColor ||
                        type == QMetaType::QFont || type == QMetaType::QDate;
    EXPECT_TRUE(edited) << property.typeName();
    if (property.isEnumType()) {
      // Designer offers an enumeration's keys by the scope it reads from the meta object.
      EXPECT_STREQ(property.enumerator().scope(), meta.className());
    }
  }
}

}  // namespace
