#pragma once
// The property panel: a row for each property of the calendar's published-property table,
// with an editor of its kind. An edit sets the property through the table on the calendar; then
// every row shows what the calendar holds, so that a clamped value (MonthsInWidth 50 is 10) and
// a setter's effect on other properties (FlatBorder turns Ctl3D off) are seen at once.

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "qvcalendar/calendar/PublishedProperties.h"

namespace qv::qt {
class QVCalendarWidget;
}

namespace qvdemo {

class PropertyPanel : public QWidget {
  Q_OBJECT

 public:
  explicit PropertyPanel(qv::qt::QVCalendarWidget& calendar, QWidget* parent = nullptr);

  // Shows every property as the calendar holds it now.
  void refresh();

  // As wide as the rows and their scroll bar; the height is the window's to give.
  QSize sizeHint() const override;

 signals:
  // A property set from its editor: the value asked for and the value the calendar holds, as
  // property text.
  void propertySet(const QString& name, const QString& asked, const QString& held);
  // An edit that is no value of the property's type.
  void editRejected(const QString& message);

 private:
  struct Row {
    const qv::CalendarProperty* property;
    std::function<void(const qv::PropertyValue&)> show;
  };
  QWidget* buildRows();
  void apply(const qv::CalendarProperty& property, const qv::PropertyValue& value);

  qv::qt::QVCalendarWidget& calendar_;
  QWidget* rowsWidget_ = nullptr;
  std::vector<Row> rows_;
};

}  // namespace qvdemo
