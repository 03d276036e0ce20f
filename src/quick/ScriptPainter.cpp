/*
 * Draws for JavaScript paint functions through a QPainter lent with Lend. While none is lent,
 * every setter and drawing call does nothing and the getters return default values. Calls that
 * change the pen or brush for one shape save and restore the painter around it, so textColor, font
 * and brush carry over unchanged between calls.
 */
#include "qvcalendar/quick/ScriptPainter.h"

#include <QPainter>

namespace qv::quick {

QColor ScriptPainter::textColor() const { return painter_ ? painter_->pen().color() : QColor(); }

void ScriptPainter::setTextColor(const QColor& color) {
  if (painter_) painter_->setPen(color);
}

QFont ScriptPainter::font() const { return painter_ ? painter_->font() : QFont(); }

void ScriptPainter::setFont(const QFont& font) {
  if (painter_) painter_->setFont(font);
}

bool ScriptPainter::antialiasing() const {
  return painter_ && painter_->testRenderHint(QPainter::Antialiasing);
}

void ScriptPainter::setAntialiasing(bool on) {
  if (painter_) painter_->setRenderHint(QPainter::Antialiasing, on);
}

void ScriptPainter::fillRect(qreal x, qreal y, qreal width, qreal height, const QColor& color) {
  if (painter_) painter_->fillRect(QRectF(x, y, width, height), color);
}

// The outline lies inside the rectangle, as a cell's frame should.
void ScriptPainter::strokeRect(qreal x, qreal y, qreal width, qreal height, const QColor& color,
                               qreal lineWidth) {
  if (!painter_ || lineWidth <= 0) return;
  // The pen is centred on the path, so the path is inset by half the width. With x = 0, width = 10
  // and lineWidth = 2, the path runs from 1 to 9 and the line covers 0 to 10.
  const qreal half = lineWidth / 2;
  painter_->save();
  painter_->setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(QRectF(x + half, y + half, width - lineWidth, height - lineWidth));
  painter_->restore();
}

void ScriptPainter::fillEllipse(qreal x, qreal y, qreal width, qreal height, const QColor& color) {
  if (!painter_) return;
  painter_->save();
  // With no pen, the ellipse is only filled.
  painter_->setPen(Qt::NoPen);
  painter_->setBrush(color);
  painter_->drawEllipse(QRectF(x, y, width, height));
  painter_->restore();
}

void ScriptPainter::drawLine(qreal x1, qreal y1, qreal x2, qreal y2, const QColor& color,
                             qreal lineWidth) {
  if (!painter_ || lineWidth <= 0) return;
  painter_->save();
  painter_->setPen(QPen(color, lineWidth));
  painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
  painter_->restore();
}

void ScriptPainter::drawText(qreal x, qreal y, qreal width, qreal height, const QString& text,
                             int flags) {
  if (painter_) painter_->drawText(QRectF(x, y, width, height), flags, text);
}

}  // namespace qv::quick
