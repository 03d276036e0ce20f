// A three-month range picker in QML: the QVCalendar item of the installed package, found through
// the QML import path that the package names.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.addImportPath(QStringLiteral(QVCALENDAR_QML_IMPORT_PATH));
  engine.load(QUrl(QStringLiteral("qrc:/rangepicker/Main.qml")));
  if (engine.rootObjects().isEmpty()) return 1;
  return QGuiApplication::exec();
}
