// The item's JavaScript: the functions that mark days and refuse them, and the functions that
// paint cells, captions and titles.

#include <QPainter>
#include <QQmlEngine>
#include <QQmlInfo>

#include "qvcalendar/qt/PaintWithQPainter.h"
#include "qvcalendar/qt/QtConversions.h"
#include "qvcalendar/quick/QVCalendarItem.h"

namespace qv::quick {

namespace {

// What a JavaScript function answers for a day; fallback where it is no function or throws.
bool Ask(QJSValue function, QQmlEngine* engine, TDate day, bool fallback) {
  if (!function.isCallable() || !engine) return fallback;
  const QJSValue answer = function.call({engine->toScriptValue(qt::ToQDate(day))});
  return answer.isError() ? fallback : answer.toBool();
}

}  // namespace

// The calendar holds a copy of the function value while it asks, so a function that replaces
// itself (or the other) while it runs is not freed under it.
void QVCalendarItem::setMarkFunction(const QJSValue& function) {
  markFunction_ = function;
  if (!function.isCallable()) {
    calendar_->SetOnMark(nullptr);
  } else {
    calendar_->SetOnMark([this, function](TObject*, TDate day, bool& mark) {
      mark = Ask(function, qmlEngine(this), day, false);
    });
  }
  emit markFunctionChanged();
}

void QVCalendarItem::setCanSelectFunction(const QJSValue& function) {
  canSelectFunction_ = function;
  if (!function.isCallable()) {
    calendar_->SetOnCanSelect(nullptr);
  } else {
    calendar_->SetOnCanSelect([this, function](TObject*, TDate day, bool& can) {
      can = Ask(function, qmlEngine(this), day, true);
    });
  }
  emit canSelectFunctionChanged();
}

void QVCalendarItem::updateMarks() {
  calendar_->CalcMonthsData(false);
  calendar_->Invalidate();
}

// ---- Painting by the application ----

void QVCalendarItem::PaintByScript(const QJSValue& function, TCanvas* canvas, const TRect& rect,
                                   const std::function<void(QJSEngine&, QJSValue&)>& describe) {
  QQmlEngine* engine = qmlEngine(this);
  if (!engine) return;
  qt::PaintWithQPainter(canvas, rect, [&](QPainter& painter, const QRect& area) {
    QJSValue part = engine->newObject();
    part.setProperty(QStringLiteral("x"), area.x());
    part.setProperty(QStringLiteral("y"), area.y());
    part.setProperty(QStringLiteral("width"), area.width());
    part.setProperty(QStringLiteral("height"), area.height());
    describe(*engine, part);
    scriptPainter_->Lend(&painter);
    const QJSValue result = QJSValue(function).call({engine->newQObject(scriptPainter_), part});
    scriptPainter_->Lend(nullptr);
    if (result.isError()) qmlWarning(this) << result.toString();
  });
}

// Each handler holds its own copy of the function, so a function that replaces itself while it
// runs is not freed under it.
void QVCalendarItem::setCellPainter(const QJSValue& function) {
  cellPainter_ = function;
  if (!function.isCallable()) {
    calendar_->SetOnCellDraw(nullptr);
  } else {
    calendar_->SetOnCellDraw([this, function](TObject*, TDate day, bool selected, bool marked,
                                              bool inMonth, TCanvas* canvas, TRect rect) {
      PaintByScript(function, canvas, rect, [&](QJSEngine& engine, QJSValue& cell) {
        cell.setProperty(QStringLiteral("date"), engine.toScriptValue(qt::ToQDate(day)));
        cell.setProperty(QStringLiteral("selected"), selected);
        cell.setProperty(QStringLiteral("marked"), marked);
        cell.setProperty(QStringLiteral("inMonth"), inMonth);
        cell.setProperty(QStringLiteral("inRange"), calendar_->InDateRange(day));
      });
    });
  }
  calendar_->Invalidate();
  emit cellPainterChanged();
}

void QVCalendarItem::setCaptionPainter(const QJSValue& function) {
  captionPainter_ = function;
  if (!function.isCallable()) {
    calendar_->SetOnCaptionDraw(nullptr);
  } else {
    calendar_->SetOnCaptionDraw(
        [this, function](TObject*, int month, int year, TCanvas* canvas, TRect rect) {
          PaintByScript(function, canvas, rect, [&](QJSEngine&, QJSValue& caption) {
            caption.setProperty(QStringLiteral("month"), month);
            caption.setProperty(QStringLiteral("year"), year);
          });
        });
  }
  calendar_->Invalidate();
  emit captionPainterChanged();
}

void QVCalendarItem::setTitlePainter(const QJSValue& function) {
  titlePainter_ = function;
  if (!function.isCallable()) {
    calendar_->SetOnTitleDraw(nullptr);
  } else {
    calendar_->SetOnTitleDraw(
        [this, function](TObject*, int month, int year, int day, TCanvas* canvas, TRect rect) {
          PaintByScript(function, canvas, rect, [&](QJSEngine&, QJSValue& title) {
            title.setProperty(QStringLiteral("month"), month);
            title.setProperty(QStringLiteral("year"), year);
            title.setProperty(QStringLiteral("day"), day);
          });
        });
  }
  calendar_->Invalidate();
  emit titlePainterChanged();
}

}  // namespace qv::quick
