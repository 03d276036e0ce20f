#pragma once
// The painter a JavaScript paint function of the calendar draws with. It stands for the
// calendar's own QPainter only while the function runs, clipped to the part being drawn and with
// the font and text colour the calendar would use there; a painter kept past that draws nothing.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace qv::quick {

class ScriptPainter : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(CalendarPainter)
  QML_UNCREATABLE("The calendar hands its painter to its paint functions.")
  // The colour and font drawText uses.
  Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
  Q_PROPERTY(QFont font READ font WRITE setFont)
  // Smooth edges for ellipses and lines; off, as the calendar draws.
  Q_PROPERTY(bool antialiasing READ antialiasing WRITE setAntialiasing)

 public:
  using QObject::QObject;

  // Lends the painter for one paint function; Lend(nullptr) takes it back.
  void Lend(QPainter* painter) { painter_ = painter; }

  QColor textColor() const;
  void setTextColor(const QColor& color);
  QFont font() const;
  void setFont(const QFont& font);
  bool antialiasing() const;
  void setAntialiasing(bool on);

  Q_INVOKABLE void fillRect(qreal x, qreal y, qreal width, qreal height, const QColor& color);
  Q_INVOKABLE void strokeRect(qreal x, qreal y, qreal width, qreal height, const QColor& color,
                              qreal lineWidth = 1);
  Q_INVOKABLE void fillEllipse(qreal x, qreal y, qreal width, qreal height, const QColor& color);
  Q_INVOKABLE void drawLine(qreal x1, qreal y1, qreal x2, qreal y2, const QColor& color,
                            qreal lineWidth = 1);
  // flags: Qt.AlignLeft, Qt.AlignHCenter ... combined, as QPainter::drawText takes them.
  Q_INVOKABLE void drawText(qreal x, qreal y, qreal width, qreal height, const QString& text,
                            int flags = Qt::AlignCenter);

 private:
  QPainter* painter_ = nullptr;
};

}  // namespace qv::quick
