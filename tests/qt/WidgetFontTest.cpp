// The widget takes its font as every QWidget does (application, parent, its own), and while the
// application leaves the cell, caption and title sizes alone they follow that font: no text the
// calendar draws is cut or runs into its neighbour's box, at any size from 6 to 36 points, in a
// fixed grid or in the smallest one a layout may give.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "TextPixels.h"
#include "qvcalendar/calendar/PopupList.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/FittingSizes.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtPaintDevice.h"
#include "qvcalendar/qt/QtPlatform.h"

namespace {

using qv::qt::QVCalendarWidget;
using qv::TRect;
using qvtest::InkOutsideBoxes;

// Each kind of text in a colour of its own.
const QColor NumberInk(0, 0, 255), TitleInk(255, 0, 255), CaptionInk(0, 160, 0);

QFont PointFont(double points) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  return font;
}

struct FontCase {
  double points;
  QLocale locale;
  bool fixed;  // false: the widget at its minimumSizeHint
  friend void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.points << " pt " << c.locale.name().toStdString() << (c.fixed ? " fixed" : " smallest");
  }
};

class FittingTest : public ::testing::TestWithParam<FontCase> {
 protected:
  // September: the longest English month name; every day bold, as marked days are. Japanese
  // captions are short, so there the day numbers decide how wide a cell is.
  FittingTest() {
    const FontCase& c = GetParam();
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, NumberInk);
    widget.setPalette(palette);
    widget.setTitlesColor(TitleInk);
    widget.setCaptionsColor(CaptionInk);
    widget.setShowLines(false);
    widget.setShowToday(false);
    widget.setLocale(c.locale);
    widget.setFirstWeekDay(QVCalendarWidget::fwdSunday);
    widget.setFont(PointFont(c.points));
    widget.setCurrentPage(2027, 9);
    widget.calendar().SetOnMark([](qv::TObject*, qv::TDate, bool& mark) { mark = true; });
    if (!c.fixed) {
      widget.setFixedSize(false);
      widget.resize(widget.minimumSizeHint());
    }
    picture = widget.grab().toImage();
  }

  // A box of the calendar's client area in the widget's picture: inside the window's frame.
  QRect InPicture(const TRect& r) const {
    const qv::TQVCalendar& c = widget.calendar();
    const int frame = (c.Width() - c.ClientWidth()) / 2;
    const QPoint offset = widget.findChild<QWidget*>()->geometry().topLeft() + QPoint(frame, frame);
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top).translated(offset);
  }

  QVCalendarWidget widget;
  QImage picture;
};

TEST_P(FittingTest, NoTextIsCut) {
  const qv::TQVCalendar& c = widget.calendar();
  std::vector<QRect> cells, titles;
  for (int t = 0; t < 6; ++t) {
    for (int i = 0; i < 7; ++i) {
      if (c.Months()[0][0].Cells[i][t].Flags & qv::dcShown) cells.push_back(InPicture(c.CellRect(0, 0, i, t)));
    }
  }
  for (int i = 0; i < 7; ++i) titles.push_back(InPicture(c.TitleRect(0, 0, i)));
  // The caption between the month buttons, inside its frame.
  const QRect caption = InPicture(c.CaptionRect(0, 0)).adjusted(c.CaptionHeight(), 1, -c.CaptionHeight(), -1);
  const QColor base = widget.palette().color(QPalette::Base);
  // Day numbers also stay clear of today's outline and the focus ring, on a cell's two outer
  // rings of pixels.
  EXPECT_EQ(InkOutsideBoxes(picture, NumberInk, base, cells, 2), "") << "day numbers";
  EXPECT_EQ(InkOutsideBoxes(picture, TitleInk, base, titles), "") << "titles";
  EXPECT_EQ(InkOutsideBoxes(picture, CaptionInk, widget.palette().color(QPalette::Button),
                            {caption}),
            "")
      << "caption";
}

std::vector<FontCase> FontCases() {
  std::vector<FontCase> cases;
  for (const double points : {6.0, 7.5, 9.0, 11.0, 14.0, 20.0, 28.0, 36.0}) {
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::Arabic, QLocale::Egypt),
                                  QLocale(QLocale::Japanese, QLocale::Japan)}) {
      cases.push_back({points, locale, true});
    }
    cases.push_back({points, QLocale(QLocale::English, QLocale::UnitedStates), false});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Fonts, FittingTest, ::testing::ValuesIn(FontCases()));

// The month list opened by keys at a large font: every line whole, the chosen one in the
// palette's Highlight.
TEST(WidgetFont, TheMonthListFitsTheFontAndHighlightsInThePalettesColour) {
  QVCalendarWidget widget;
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Text, NumberInk);
  palette.setColor(QPalette::Highlight, QColor(200, 120, 0));
  palette.setColor(QPalette::HighlightedText, CaptionInk);
  widget.setPalette(palette);
  widget.setFont(PointFont(36));
  widget.setCurrentPage(2027, 9);
  widget.show();
  widget.setFocus();
  QTest::keyClick(&widget, Qt::Key_Down, Qt::AltModifier);
  qv::TQVCPopupListBox& list = *widget.calendar().PopupList();
  ASSERT_TRUE(list.Shown());
  QWidget* window = qv::qt::ApplicationPlatform().Widget(list.Handle());
  ASSERT_NE(window, nullptr);
  const QImage picture = window->grab().toImage();
  const int lines = list.Items().Count(), height = list.ItemHeight();
  std::vector<QRect> others;
  for (int i = 0; i < lines; ++i) {
    if (i != lines / 2) others.push_back(QRect(1, 1 + i * height, list.Width() - 2, height));
  }
  const QRect chosen(1, 1 + lines / 2 * height, list.Width() - 2, height);
  EXPECT_EQ(InkOutsideBoxes(picture, NumberInk, palette.color(QPalette::Base), others), "")
      << "lines";
  EXPECT_EQ(InkOutsideBoxes(picture, CaptionInk, QColor(200, 120, 0), {chosen}), "")
      << "chosen line";
  EXPECT_EQ(picture.pixelColor(chosen.left() + 1, chosen.top() + 1), QColor(200, 120, 0));
}

// Marked days are bold: the cells are measured for the bold numbers as the calendar draws them,
// which DejaVu makes wider.
TEST(WidgetFont, CellsAreMeasuredForBoldNumbers) {
  const qv::qt::TextExtents text = qv::qt::MeasureTexts(PointFont(36), *qv::EnglishLocaleNames());
  const auto width = [](qv::TFontStyles style) {
    const qv::TFontSpec font{"DejaVu Sans", -48, 0, style};  // 36 points at 96 dots an inch
    return QFontMetrics(qv::qt::MakeQFont(font)).horizontalAdvance(QStringLiteral("28"));
  };
  ASSERT_GT(width(qv::fsBold), width(0));
  EXPECT_GE(text.cellTextWidth, width(qv::fsBold));
}

TEST(WidgetFont, ComesFromTheApplicationAndTheParent) {
  QWidget parent;
  auto* widget = new QVCalendarWidget(&parent);
  const int cell = widget->dayHeight();
  parent.setFont(PointFont(18));
  EXPECT_EQ(widget->calendar().Font().Height(), -24);  // 18 points at 96 dots an inch
  EXPECT_GT(widget->dayHeight(), cell);
  EXPECT_EQ(widget->size(), widget->sizeHint());
  parent.setFont(QFont());
  EXPECT_EQ(widget->dayHeight(), cell);
}

// A size the application sets stays through font changes; resetting it follows the font again.
TEST(WidgetFont, ASizeTheApplicationSetsStaysUntilReset) {
  QVCalendarWidget widget, reference;
  widget.setDayWidth(40);
  widget.setCaptionHeight(12);
  widget.setFont(PointFont(20));
  reference.setFont(PointFont(20));
  EXPECT_EQ(widget.dayWidth(), 40);
  EXPECT_EQ(widget.captionHeight(), 12);
  EXPECT_EQ(widget.dayHeight(), reference.dayHeight());
  EXPECT_EQ(widget.titlesHeight(), reference.titlesHeight());
  widget.resetDayWidth();
  widget.resetCaptionHeight();
  EXPECT_EQ(widget.dayWidth(), reference.dayWidth());
  EXPECT_EQ(widget.captionHeight(), reference.captionHeight());
}

// Cells a layout sized are not the application's: fixed again, they fit the font.
TEST(WidgetFont, CellsALayoutSizedFollowTheFontWhenFixedAgain) {
  QVCalendarWidget widget, reference;
  widget.setFixedSize(false);
  widget.resize(900, 700);
  widget.show();
  ASSERT_GT(widget.dayWidth(), reference.dayWidth());
  widget.setFixedSize(true);
  EXPECT_EQ(widget.dayWidth(), reference.dayWidth());
  EXPECT_EQ(widget.dayHeight(), reference.dayHeight());
}

}  // namespace
