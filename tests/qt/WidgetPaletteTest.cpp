// The widget's colours follow its palette while the application leaves them alone: each colour
// property at its initial value takes a palette role, in the colour group the widget is drawn in,
// and a dark palette reads as well as a light one.

#include <gtest/gtest.h>

#include <QImage>
#include <QMetaProperty>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <string>

#include "DarkPalette.h"
#include "TextPixels.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace {

using qv::qt::QVCalendarWidget;
using qvtest::TextContrast;

// A palette whose roles can all be told apart.
QPalette Distinct() {
  QPalette p;
  p.setColor(QPalette::Base, QColor(0x10, 0x20, 0x30));
  p.setColor(QPalette::Text, QColor(0xe0, 0xd0, 0xc0));
  p.setColor(QPalette::ButtonText, QColor(0xf0, 0xa0, 0x10));
  p.setColor(QPalette::Dark, QColor(0x40, 0x40, 0x50));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x70, 0x70));
  return p;
}

struct RoleCase {
  const char* property;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

class PaletteRoleTest : public ::testing::TestWithParam<RoleCase> {};

TEST_P(PaletteRoleTest, AnUntouchedColourIsItsRole) {
  const RoleCase& c = GetParam();
  QVCalendarWidget widget;
  widget.setPalette(Distinct());
  EXPECT_EQ(widget.property(c.property).value<QColor>(), Distinct().color(c.group, c.role))
      << c.property;
}

INSTANTIATE_TEST_SUITE_P(
    Roles, PaletteRoleTest,
    ::testing::Values(RoleCase{"color", QPalette::Inactive, QPalette::Base},
                      RoleCase{"captionsColor", QPalette::Inactive, QPalette::ButtonText},
                      RoleCase{"titlesColor", QPalette::Inactive, QPalette::Text},
                      RoleCase{"linesColor", QPalette::Inactive, QPalette::Text},
                      RoleCase{"dividersColor", QPalette::Inactive, QPalette::Dark},
                      RoleCase{"prevMonthColor", QPalette::Disabled, QPalette::Text},
                      RoleCase{"nextMonthColor", QPalette::Disabled, QPalette::Text}),
    [](const auto& info) { return std::string(info.param.property); });

TEST(WidgetPalette, FollowsAChangeOfThePaletteWithASignal) {
  QVCalendarWidget widget;
  QSignalSpy changed(&widget, &QVCalendarWidget::colorChanged);
  widget.setPalette(Distinct());
  EXPECT_EQ(widget.color(), Distinct().color(QPalette::Base));
  EXPECT_EQ(changed.count(), 1);
}

TEST(WidgetPalette, AColourTheApplicationSetsStaysUntilReset) {
  QVCalendarWidget widget;
  widget.setCaptionsColor(QColor(0x12, 0x34, 0x56));
  widget.setPalette(Distinct());
  EXPECT_EQ(widget.captionsColor(), QColor(0x12, 0x34, 0x56));
  widget.setCaptionsColor(QColor());  // invalid: follow again
  EXPECT_EQ(widget.captionsColor(), Distinct().color(QPalette::ButtonText));
  widget.setLinesColor(QColor(0x65, 0x43, 0x21));
  widget.resetLinesColor();
  EXPECT_EQ(widget.linesColor(), Distinct().color(QPalette::Text));
}

TEST(WidgetPalette, ADisabledWidgetTakesTheDisabledGroup) {
  QVCalendarWidget widget;
  QPalette palette = Distinct();
  palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0x33, 0x33, 0x00));
  widget.setPalette(palette);
  widget.setEnabled(false);
  EXPECT_EQ(widget.color(), QColor(0x33, 0x33, 0x00));
}

TEST(WidgetPalette, ADarkPaletteReadsWell) {
  QVCalendarWidget widget;
  widget.setToday(QDate(2026, 12, 12));
  widget.setCurrentPage(2026, 12);
  widget.setPalette(qvtest::DarkPalette());
  const QImage picture = widget.grab().toImage();
  const qv::TQVCalendar& c = widget.calendar();
  // A box of the calendar's client area in the picture: inside the window's frame.
  const auto grid = [&](const qv::TRect& r) {
    const int frame = (c.Width() - c.ClientWidth()) / 2;
    const QPoint offset = widget.findChild<QWidget*>()->geometry().topLeft() + QPoint(frame, frame);
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top).translated(offset);
  };
  // 1 December 2026 is a Tuesday: column 2 of row 0.
  EXPECT_GE(TextContrast(picture, grid(c.CellRect(0, 0, 2, 0))), 4.5) << "day number";
  // Above the line under the titles.
  EXPECT_GE(TextContrast(picture, grid(c.TitleRect(0, 0, 3)).adjusted(0, 0, 0, -2)), 4.5) << "title";
  qv::TRect caption = c.CaptionRect(0, 0);
  caption.Left += c.CaptionHeight() + 2;
  caption.Right -= c.CaptionHeight() + 2;
  EXPECT_GE(TextContrast(picture, grid(caption)), 4.5) << "caption";
  // The background is the palette's, not white.
  EXPECT_EQ(picture.pixelColor(grid(c.CellRect(0, 0, 2, 0)).topLeft() + QPoint(1, 1)),
            qvtest::DarkPalette().color(QPalette::Base));
}

}  // namespace
