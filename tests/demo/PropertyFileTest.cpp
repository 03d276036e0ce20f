// Property files opened and saved from the demo: a good file is applied and shown, a bad one is
// refused with its file and line named and changes nothing, and a saved file opens as it was.

#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>

#include "DemoFixture.h"
#include "qvcalendar/calendar/PublishedProperties.h"

namespace {

// Tests how the demo window opens and saves calendar property files. `openFile` and `saveFile`
// return an empty string on success and a message otherwise. The fixture writes each test's files
// into a temporary folder. `CalendarText` snapshots every published property as text, so one
// comparison checks the whole calendar. Bad files are fed in through a parameterised suite, and
// the last test saves, changes, and reopens a file to check that it restores the same text.
class PropertyFiles : public DemoWindow {
 protected:
  // The QFile closes when it goes out of scope, which flushes the text before the path is returned
  // for `openFile` to read.
  QString Write(const char* name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
  }
  std::string CalendarText() { return qv::WriteCalendarProperties(Cal()); }

  // The folder is removed with the fixture, so file names can repeat across tests.
  QTemporaryDir dir;
};

TEST_F(PropertyFiles, AGoodFileIsAppliedAndShown) {
  const QString path = Write("good.qvc",
                             "MonthsInWidth = 2\n"
                             "# a comment\n"
                             "Year = 2027\n"
                             "Month = 3\n"
                             "FirstWeekDay = fwdSunday\n"
                             "TodayColor = clBlue\n");
  // An empty string means the file was applied; any other string is the refusal message.
  EXPECT_EQ(window.openFile(path), QString());
  EXPECT_EQ(Cal().MonthsInWidth(), 2);
  EXPECT_EQ(Cal().FirstWeekDay(), qv::fwdSunday);
  EXPECT_EQ(Cal().TodayColor(), qv::clBlue);
  EXPECT_EQ(window.propertyPanel().findChild<QSpinBox*>("MonthsInWidth")->value(), 2);
  EXPECT_EQ(window.propertyPanel().findChild<QSpinBox*>("Year")->value(), 2027);
  EXPECT_EQ(window.calendar().size(), QSize(Cal().Width(), Cal().Height()));
  EXPECT_TRUE(window.windowTitle().startsWith("good.qvc")) << window.windowTitle().toStdString();
}

struct BadFile {
  const char* name;
  const char* text;
  const char* problem;  // how the message goes on after the file's name
};

// gtest prints a failing case by its name instead of its bytes.
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

class BadFiles : public PropertyFiles, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, AreRefusedNamingTheFileAndLineAndChangeNothing) {
  // The snapshot is taken before opening, so any property that the refused file reached would show
  // up as a difference.
  const std::string before = CalendarText();
  const QString path = Write("bad.qvc", GetParam().text);
  const QString message = window.openFile(path);
  // Only a prefix is checked, so the wording after each problem's start is left to the parser.
  EXPECT_TRUE(message.startsWith(QDir::toNativeSeparators(path) + " was not applied, " +
                                 GetParam().problem))
      << message.toStdString();
  EXPECT_EQ(CalendarText(), before);
  // Several files set MonthsInWidth to 5 before their bad line, yet the panel must still show 3.
  EXPECT_EQ(window.propertyPanel().findChild<QSpinBox*>("MonthsInWidth")->value(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadFiles,
    ::testing::Values(
        // Good lines before the bad one are not applied either.
        BadFile{"UnknownProperty", "MonthsInWidth = 5\nDayWidth = 30\nNoSuchProperty = 1\n",
                "line 3: unknown property 'NoSuchProperty'."},
        BadFile{"NoNumber", "Year = 2027\nMonthsInWidth = wide\n", "line 2: 'MonthsInWidth': "},
        BadFile{"NoBoolean", "MonthsInWidth = 5\nShowLines = maybe\n", "line 2: 'ShowLines': "},
        BadFile{"GivenTwice", "FirstWeekDay = fwdMonday\nMonthsInHeight = 4\nMonthsInHeight = 2\n",
                "line 3: 'MonthsInHeight' is given twice."},
        BadFile{"NoEqualsSign", "MonthsInWidth = 5\nMonthsInWidth 6\n", "line 2: "}));

// Each `openFile` or `saveFile` is called a second time only to print its message when the check
// fails.
TEST_F(PropertyFiles, FilesThatCannotBeReadOrWrittenAreNamed) {
  const QString missing = dir.filePath("missing.qvc");
  EXPECT_TRUE(window.openFile(missing).startsWith("Cannot read " + QDir::toNativeSeparators(missing) + ": "))
      << window.openFile(missing).toStdString();
  const QString nowhere = dir.filePath("no-such-folder/out.qvc");
  EXPECT_TRUE(window.saveFile(nowhere).startsWith("Cannot write " + QDir::toNativeSeparators(nowhere) + ": "))
      << window.saveFile(nowhere).toStdString();
}

// Sets a number, an enumeration, a colour given as a raw value and a font style set, so each kind
// goes through the save.
TEST_F(PropertyFiles, ASavedFileOpensAsTheCalendarWas) {
  Cal().SetMonthsInHeight(1);
  Cal().SetSelectionKind(qv::skWeek);
  Cal().SetTodayColor(0x123456);
  Cal().Font().SetStyle(qv::fsBold | qv::fsUnderline);
  const std::string saved = CalendarText();
  const QString path = dir.filePath("saved.qvc");
  ASSERT_EQ(window.saveFile(path), QString());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), saved);

  // Changing these away means reopening must restore them, rather than merely leave them as they
  // were.
  Cal().SetMonthsInHeight(3);
  Cal().SetSelectionKind(qv::skFree);
  Cal().Font().SetStyle(0);
  ASSERT_EQ(window.openFile(path), QString());
  EXPECT_EQ(CalendarText(), saved);
}

}  // namespace
