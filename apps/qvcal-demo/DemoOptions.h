#pragma once
// The demo's command line.

#include <QDate>
#include <QString>
#include <QStringList>

namespace qvdemo {

struct DemoOptions {
  QDate today;         // invalid: the system clock's
  QString properties;  // a property file to open at the start
  QString screenshot;  // save the window there and quit; empty: run as usual
  bool tour = false;   // before the screenshot: select a week, then open the month list
  bool tourPopup = true;
  bool dark = false;   // start with the dark palette
  QString locale;      // start in this one of the chooser's locales; empty: the application's
  bool qml = false;    // the Qt Quick page instead of the widget's window
};

enum class ParseOutcome { Run, Help, Error };

// arguments as QCoreApplication::arguments() gives them. Help leaves the help text in message,
// Error the problem.
ParseOutcome ParseDemoOptions(const QStringList& arguments, DemoOptions& options,
                              QString& message);

}  // namespace qvdemo
