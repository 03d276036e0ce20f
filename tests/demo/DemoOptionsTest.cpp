// The demo's command line: the look it starts with, and clear refusals of what it cannot do.

#include <gtest/gtest.h>

#include <QStringList>

#include "DemoOptions.h"

namespace {

using qvdemo::DemoOptions;
using qvdemo::ParseOutcome;

// Puts a program name in front of the given words, so each test writes only its options; arguments
// is taken by value, so the caller's list stays as written.
ParseOutcome Parse(QStringList arguments, DemoOptions& options, QString& message) {
  arguments.prepend(QStringLiteral("qvcal-demo"));
  return qvdemo::ParseDemoOptions(arguments, options, message);
}

TEST(DemoOptions, StartsDarkAndInAChosenLocale) {
  DemoOptions options;
  QString message;
  ASSERT_EQ(Parse({"--dark", "--locale", "ar_EG"}, options, message), ParseOutcome::Run) << message.toStdString();
  EXPECT_TRUE(options.dark);
  EXPECT_EQ(options.locale, QStringLiteral("ar_EG"));
  // A fresh options object with no words checks the defaults: dark off and no locale chosen.
  DemoOptions plain;
  ASSERT_EQ(Parse({}, plain, message), ParseOutcome::Run);
  EXPECT_FALSE(plain.dark);
  EXPECT_TRUE(plain.locale.isEmpty());
}

TEST(DemoOptions, ALocaleTheChooserDoesNotOfferIsRefusedByName) {
  // Three refusals: an unknown name, an empty one, and a language with no country. Each message
  // must start with the offered list and end by quoting the refused name, as in "not 'ar'".
  for (const char* name : {"xx_YY", "", "ar"}) {
    DemoOptions options;
    QString message;
    EXPECT_EQ(Parse({"--locale", name}, options, message), ParseOutcome::Error) << name;
    EXPECT_TRUE(message.startsWith("--locale takes one of en_US, en_GB,")) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("not '%1'").arg(name))) << message.toStdString();
  }
}

}  // namespace
