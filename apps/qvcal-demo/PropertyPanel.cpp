/*
 * Builds one form row per published property, in the table's order, and keeps each row's show
 * function beside its property. An edit goes through apply, which sets the property on the
 * calendar, calls FitWidgetToCalendar, reads the value back, refreshes every row and emits
 * propertySet with the asked and held text. A rejected edit emits editRejected and refreshes,
 * which puts the editor back to the calendar's value.
 */
#include "PropertyPanel.h"

#include <QFormLayout>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "CalendarSync.h"
#include "PropertyEditors.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace qvdemo {
namespace {

QString Text(const qv::CalendarProperty& property, const qv::PropertyValue& value) {
  return QString::fromStdString(qv::FormatPropertyValue(property.Type, value));
}

}  // namespace

PropertyPanel::PropertyPanel(qv::qt::QVCalendarWidget& calendar, QWidget* parent)
    : QWidget(parent), calendar_(calendar) {
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  rowsWidget_ = buildRows();
  scroll->setWidget(rowsWidget_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  refresh();
}

QWidget* PropertyPanel::buildRows() {
  auto* form = new QWidget;
  auto* layout = new QFormLayout(form);
  layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  layout->setLabelAlignment(Qt::AlignRight);
  for (const qv::CalendarProperty& property : qv::PublishedProperties()) {
    const QString name = QString::fromStdString(property.Name);
    EditorHooks hooks{
        [this, &property](const qv::PropertyValue& value) { apply(property, value); },
        [this, name](const QString& message) {
          emit editRejected(name + ": " + message);
          refresh();
        }};
    PropertyEditor editor = MakePropertyEditor(name, property.Type, std::move(hooks));
    layout->addRow(name, editor.widget);
    // Only show is kept; the widget now belongs to the form layout.
    rows_.push_back({&property, std::move(editor.show)});
  }
  return form;
}

QSize PropertyPanel::sizeHint() const {
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return {rowsWidget_->sizeHint().width() + bar, 12 * fontMetrics().lineSpacing()};
}

void PropertyPanel::refresh() {
  const qv::TQVCalendar& calendar = calendar_.calendar();
  // Every editor's show avoids its apply signal, so a refresh sets nothing on the calendar.
  for (const Row& row : rows_) row.show(row.property->Get(calendar));
}

void PropertyPanel::apply(const qv::CalendarProperty& property,
                              const qv::PropertyValue& value) {
  property.Set(calendar_.calendar(), value);
  FitWidgetToCalendar(calendar_);
  // Read after the set and the fit, so held is what the calendar kept; for example, 10 for a
  // MonthsInWidth asked as 50.
  const qv::PropertyValue held = property.Get(calendar_.calendar());
  refresh();
  emit propertySet(QString::fromStdString(property.Name), Text(property, value),
                   Text(property, held));
}

}  // namespace qvdemo
