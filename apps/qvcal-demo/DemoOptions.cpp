/*
 * Reads the demo's command line with QCommandLineParser into DemoOptions and says whether to run,
 * print help or stop with an error. Once the parser accepts the arguments, help is answered first,
 * then stray positional arguments are refused. After that each value is checked and the option
 * combinations are enforced. On Error, message holds the problem, and options may already be
 * partly filled.
 */
#include "DemoOptions.h"

#include <QCommandLineParser>

#include "Appearance.h"

namespace qvdemo {

ParseOutcome ParseDemoOptions(const QStringList& arguments, DemoOptions& options,
                              QString& message) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "The multi-month calendar widget with a property panel, an event log and property "
      "files."));
  // Its own help option: the parser's would also offer --help-all, which parse() leaves unhandled.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show these options."));
  const QCommandLineOption today(QStringLiteral("today"),
                                 QStringLiteral("Take DATE (YYYY-MM-DD) as today."),
                                 QStringLiteral("DATE"));
  const QCommandLineOption properties(QStringLiteral("properties"),
                                      QStringLiteral("Open the property file FILE at the start."),
                                      QStringLiteral("FILE"));
  const QCommandLineOption screenshot(
      QStringLiteral("screenshot"),
      QStringLiteral("Show the window, save a picture of it in FILE (its extension names the "
                     "format) and quit."),
      QStringLiteral("FILE"));
  const QCommandLineOption tour(
      QStringLiteral("tour"),
      QStringLiteral("With --screenshot: drag across today's week, then press on the last "
                     "panel's caption and hold, so that the picture shows the month list."));
  const QCommandLineOption noPopup(QStringLiteral("no-popup"),
                                   QStringLiteral("With --tour: leave the month list closed."));
  const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Start with the dark palette."));
  const QCommandLineOption locale(
      QStringLiteral("locale"),
      QStringLiteral("Start with the calendar in NAME, one of the locale chooser's (ar_EG ...)."),
      QStringLiteral("NAME"));
  const QCommandLineOption qml(
      QStringLiteral("qml"),
      QStringLiteral("Show the Qt Quick page (the QML range picker) instead of the widget's window; "
                     "with --tour, a week is selected."));
  parser.addOptions({help, today, properties, screenshot, tour, noPopup, dark, locale, qml});

  // parse(), unlike process(), neither prints nor exits, so an unknown option or a missing value
  // comes back in errorText for the caller.
  if (!parser.parse(arguments)) {
    message = parser.errorText();
    return ParseOutcome::Error;
  }
  // Help is answered before the other checks, so --help together with a bad --today still gives
  // the help text.
  if (parser.isSet(help)) {
    message = parser.helpText();
    return ParseOutcome::Help;
  }
  if (!parser.positionalArguments().isEmpty()) {
    message = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
    return ParseOutcome::Error;
  }
  if (parser.isSet(today)) {
    // Only ISO form is accepted; an impossible day, such as one in month 13, parses as invalid and
    // is refused.
    options.today = QDate::fromString(parser.value(today), Qt::ISODate);
    if (!options.today.isValid()) {
      message = QStringLiteral("--today takes a date as YYYY-MM-DD, not '%1'").arg(parser.value(today));
      return ParseOutcome::Error;
    }
  }
  // value() of an option that was not given is empty, so properties, screenshot and locale stay
  // empty unless set.
  options.properties = parser.value(properties);
  options.screenshot = parser.value(screenshot);
  options.tour = parser.isSet(tour);
  // tourPopup stays on unless --no-popup is given.
  options.tourPopup = !parser.isSet(noPopup);
  options.dark = parser.isSet(dark);
  options.locale = parser.value(locale);
  options.qml = parser.isSet(qml);
#ifndef QVDEMO_WITH_QML
  if (options.qml) {
    message = QStringLiteral("--qml: this demo was built without Qt Quick");
    return ParseOutcome::Error;
  }
#endif
  if (parser.isSet(locale)) {
    QStringList names;
    // Names are compared as QLocale::name() gives them, such as de_DE, so only the exact names
    // from DemoLocales pass.
    for (const QLocale& offered : DemoLocales()) names << offered.name();
    if (!names.contains(options.locale)) {
      message = QStringLiteral("--locale takes one of %1, not '%2'")
                    .arg(names.join(QStringLiteral(", ")), options.locale);
      return ParseOutcome::Error;
    }
  }
  // --tour needs --screenshot, and --no-popup needs --tour, so either dependent flag given alone
  // is an error.
  if (options.tour && options.screenshot.isEmpty()) {
    message = QStringLiteral("--tour goes with --screenshot");
    return ParseOutcome::Error;
  }
  if (!options.tourPopup && !options.tour) {
    message = QStringLiteral("--no-popup goes with --tour");
    return ParseOutcome::Error;
  }
  return ParseOutcome::Run;
}

}  // namespace qvdemo
