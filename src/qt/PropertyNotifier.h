#pragma once
// Tells the properties of an object that changed since the last time, for objects whose values
// change underneath them (the calendar's own events, a property text, calendar()): one
// comparison of every property with the value told last, so that each change is told once.

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QVariant>

#include <vector>

#include "qvcalendar/qt/Export.h"

namespace qv::qt {

class QV_WIDGETS_EXPORT PropertyNotifier {
 public:
  // The properties from index first on (those of the object's own class).
  explicit PropertyNotifier(int first) : first_(first) {}

  // The NOTIFY signals of the properties whose values differ from those told last, now taken as
  // told; the first call takes the values and gives none. Signals in skipped are left out (those
  // the object emits with their own values). The caller emits them once it is done reading: a
  // slot may change the object again.
  std::vector<QMetaMethod> Changed(const QObject& object, const std::vector<int>& skipped);

 private:
  int first_;
  QList<QVariant> told_;
};

}  // namespace qv::qt
