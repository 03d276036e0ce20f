/*
 * Keeps the last-told values of an object's own properties and reports the notify signals of those
 * that changed since.
 */
#include "qvcalendar/qt/PropertyNotifier.h"

#include <QMetaProperty>

#include <algorithm>

namespace qv::qt {

std::vector<QMetaMethod> PropertyNotifier::Changed(const QObject& object,
                                                   const std::vector<int>& skipped) {
  const QMetaObject& meta = *object.metaObject();
  std::vector<QMetaMethod> changed;
  // A count mismatch, as on the first call, re-reads every value and reports nothing, so told_ is
  // never indexed against a different property list.
  if (told_.size() != meta.propertyCount() - first_) {
    told_.clear();
    for (int i = first_; i < meta.propertyCount(); ++i) told_.append(meta.property(i).read(&object));
    return changed;
  }
  for (int i = first_; i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    // Properties that have no notify signal, or whose signal is skipped, keep their old stored
    // value.
    if (!property.hasNotifySignal() ||
        std::find(skipped.begin(), skipped.end(), property.notifySignalIndex()) != skipped.end()) {
      continue;
    }
    QVariant value = property.read(&object);
    QVariant& told = told_[i - first_];
    if (value == told) continue;
    told = std::move(value);
    changed.push_back(property.notifySignal());
  }
  return changed;
}

}  // namespace qv::qt
