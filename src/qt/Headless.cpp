/*
 * Sets the environment Qt reads at startup so that it runs without a display: the offscreen
 * platform when no other is named, and an owner-only runtime directory when XDG_RUNTIME_DIR is
 * unset.
 */
#include "qvcalendar/qt/Headless.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <unistd.h>

namespace qv::qt {

void PrepareHeadless() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString runtime = QDir::tempPath() + "/runtime-" + QString::number(getuid());
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  }
}

}  // namespace qv::qt
