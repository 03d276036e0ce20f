/*
 * Finds the host a shown object carries: its first direct child that is an AccessibleHost.
 */
#include "qvcalendar/qt/AccessibleHost.h"

namespace qv::qt {

AccessibleHost* AccessibleHost::Of(const QObject* shown) {
  if (!shown) return nullptr;
  for (QObject* child : shown->children()) {
    if (auto* host = dynamic_cast<AccessibleHost*>(child)) return host;
  }
  return nullptr;
}

}  // namespace qv::qt
