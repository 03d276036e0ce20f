// The calendar widget in a shown window on a real X server: what the user sees (pixels read back
// from the X server) and feels (QTest's mouse events, and real X input from xdotool).

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleHints>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Locale.h"
#include "qvcalendar/calendar/PopupList.h"
#include "qvcalendar/calendar/Resources.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtPlatform.h"
#include "../qt/DarkPalette.h"
#include "../qt/TextPixels.h"
#include "ShownCalendar.h"

namespace {

using qv::qt::QVCalendarWidget;
using namespace qvxcb;

TEST_F(ShownCalendar, ClickSelectsTheDayAndTheScreenShowsItInTheSelectionColour) {
  const QDate day(2026, 12, 17);
  const qv::TRect cell = CellOf(day);
  // A corner of the cell, away from the digits and the focus ring the click brings.
  const QPoint corner = ToScreen({cell.Left, cell.Top});
  const QColor selection = calendar->selectionColor();
  ASSERT_NE(ScreenPixel(corner), selection);
  QSignalSpy changes(calendar, &QVCalendarWidget::selectionChanged);
  QTest::mouseClick(host, Qt::LeftButton, {}, InHost(DayOnScreen(day)));
  EXPECT_TRUE(calendar->isDaySelected(day));
  EXPECT_EQ(calendar->selectedDates(), QList<QDate>{day});
  EXPECT_EQ(changes.count(), 1);
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(corner) == selection; }))
      << ScreenPixel(corner).name().toStdString();
  // The click focused the calendar on that day.
  EXPECT_EQ(QApplication::focusWidget(), calendar);
  EXPECT_EQ(calendar->focusDate(), day);
}

// Keyboard only, through the X server: Tab reaches the calendar, the arrows move the ring, Space
// selects, Enter activates, Tab leaves, and the ring is there only while the calendar has the focus.
TEST_F(ShownCalendar, TheKeyboardAloneFocusesMovesSelectsAndLeaves) {
  const QDate today(2026, 12, 12), next(2026, 12, 13);
  const qv::TRect cell = CellOf(next);
  // The ring's top-left corner, one pixel inside the cell.
  const QPoint ring = ToScreen({cell.Left + 1, cell.Top + 1});
  const QColor selection = calendar->selectionColor();
  const QColor selectionText = calendar->selectionTextColor();
  ASSERT_NE(ScreenPixel(ring), selection);
  Xdotool({"key", "Tab"});
  ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == calendar; }));
  EXPECT_EQ(calendar->focusDate(), today);
  QSignalSpy moves(calendar, &QVCalendarWidget::focusDateChanged);
  Xdotool({"key", "Right"});
  EXPECT_TRUE(WaitUntil([&] { return calendar->focusDate() == next; }));
  EXPECT_EQ(moves.count(), 1);
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(ring) == selection; }))
      << ScreenPixel(ring).name().toStdString();

  QSignalSpy changes(calendar, &QVCalendarWidget::selectionChanged);
  QSignalSpy activated(calendar, &QVCalendarWidget::activated);
  Xdotool({"key", "space"});
  EXPECT_TRUE(WaitUntil([&] { return calendar->isDaySelected(next); }));
  EXPECT_EQ(changes.count(), 1);
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(ring) == selectionText; }));
  Xdotool({"key", "Return"});
  ASSERT_TRUE(WaitUntil([&] { return activated.count() == 1; }));
  EXPECT_EQ(activated.first().first().toDate(), next);

  // Without the focus the ring is gone: the cell shows its selection colour there.
  Xdotool({"key", "shift+Tab"});
  EXPECT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == edit; }));
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(ring) == selection; }));
  Xdotool({"key", "Tab"});
  ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == calendar; }));
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(ring) == selectionText; }));
  Xdotool({"key", "Left"});
  EXPECT_TRUE(WaitUntil([&] { return calendar->focusDate() == today; }));
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(ring) == selection; }));
}

// The month list from the keyboard: it opens on the focus day's panel without taking the focus
// or the activation, and takes the keys while it is shown.
TEST_F(ShownCalendar, AltDownOpensTheMonthListAndEnterTakesTheLine) {
  QWidget* active = QApplication::activeWindow();
  Xdotool({"key", "Tab"});
  ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == calendar; }));
  Xdotool({"key", "alt+Down"});
  ASSERT_TRUE(WaitUntil([&] { return Popup() != nullptr; }));
  EXPECT_EQ(QApplication::activeWindow(), active);
  EXPECT_EQ(QApplication::focusWidget(), calendar);
  EXPECT_EQ(Cal().PopupMonthIndex(), 1);  // today, 12 December, is in the second panel
  Xdotool({"key", "Down"});
  Xdotool({"key", "Return"});
  EXPECT_TRUE(WaitUntil([&] { return Popup() == nullptr; }));
  EXPECT_EQ(FirstMonth(), QDate(2026, 12, 1));  // January 2027 in the second panel
  EXPECT_EQ(calendar->focusDate(), QDate(2027, 1, 12));
  Xdotool({"key", "F4"});
  ASSERT_TRUE(WaitUntil([&] { return Popup() != nullptr; }));
  Xdotool({"key", "Escape"});
  EXPECT_TRUE(WaitUntil([&] { return Popup() == nullptr; }));
  EXPECT_EQ(FirstMonth(), QDate(2026, 12, 1));
}

TEST_F(ShownCalendar, QTestDragSelectsARangeAndSignalsOnce) {
  QSignalSpy changes(calendar, &QVCalendarWidget::selectionChanged);
  QTest::mousePress(host, Qt::LeftButton, {}, InHost(DayOnScreen(QDate(2026, 12, 7))));
  QTest::mouseMove(host, InHost(DayOnScreen(QDate(2026, 12, 8))));
  QTest::mouseMove(host, InHost(DayOnScreen(QDate(2026, 12, 10))));
  EXPECT_EQ(changes.count(), 0);  // a gesture tells once, at its end
  QTest::mouseRelease(host, Qt::LeftButton, {}, InHost(DayOnScreen(QDate(2026, 12, 10))));
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(calendar->selectedDates(),
            (QList<QDate>{{2026, 12, 7}, {2026, 12, 8}, {2026, 12, 9}, {2026, 12, 10}}));
}

TEST_F(ShownCalendar, RealDragSelectsARangeAndSignalsOnce) {
  QSignalSpy changes(calendar, &QVCalendarWidget::selectionChanged);
  XdotoolMove(DayOnScreen(QDate(2026, 11, 24)));
  Xdotool({"mousedown", "1"});
  XdotoolMove(DayOnScreen(QDate(2026, 11, 25)));
  XdotoolMove(DayOnScreen(QDate(2026, 11, 27)));
  Xdotool({"mouseup", "1"});
  EXPECT_TRUE(WaitUntil([&] { return changes.count() == 1; }));
  QTest::qWait(100);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(calendar->selectedDates(),
            (QList<QDate>{{2026, 11, 24}, {2026, 11, 25}, {2026, 11, 26}, {2026, 11, 27}}));
}

TEST_F(ShownCalendar, HeldNextButtonStepsAtThePressAfterHalfASecondAndEvery200Ms) {
  QSignalSpy steps(calendar, &QVCalendarWidget::datesChanged);
  const int width = Cal().ClientWidth(), caption = Cal().CaptionHeight();
  const QPoint button = ToScreen({width - caption / 2, caption / 2});
  QTest::mousePress(host, Qt::LeftButton, {}, InHost(button));
  EXPECT_EQ(steps.count(), 1);
  QTest::qWait(400);
  EXPECT_EQ(steps.count(), 1);  // nothing before 500 ms
  QTest::qWait(900);            // 1.3 s held: steps at 0, 500, 700, 900, 1100, 1300 ms
  EXPECT_GE(steps.count(), 4);
  EXPECT_LE(steps.count(), 7);
  QTest::mouseRelease(host, Qt::LeftButton, {}, InHost(button));
  const int held = steps.count();
  QTest::qWait(500);
  EXPECT_EQ(steps.count(), held);
  EXPECT_EQ(FirstMonth(), QDate(2026, 11, 1).addMonths(held));
  // A real double click is two presses: two steps.
  XdotoolMove(button);
  Xdotool({"click", "--repeat", "2", "--delay", "60", "1"});
  EXPECT_TRUE(WaitUntil([&] { return steps.count() == held + 2; })) << steps.count();
  QTest::qWait(100);
  EXPECT_EQ(steps.count(), held + 2);
}

TEST_F(ShownCalendar, CaptionPressOpensThePopupUnderThePointerAndTheReleaseChooses) {
  QWidget* active = QApplication::activeWindow();
  ASSERT_EQ(active, &window);
  const WId xFocus = XFocus();
  const QPoint caption = ToScreen(Centre(Cal().CaptionRect(0, 0)));
  XdotoolMove(caption);
  Xdotool({"mousedown", "1"});
  ASSERT_TRUE(WaitUntil([&] { return Popup() != nullptr; }));
  QWidget* popup = Popup();
  EXPECT_TRUE(popup->isWindow());
  EXPECT_TRUE(popup->geometry().contains(caption));
  EXPECT_EQ(QApplication::activeWindow(), active);
  // The press focuses the calendar, as any click on it; the list never takes the focus.
  EXPECT_EQ(QApplication::focusWidget(), calendar);
  EXPECT_EQ(XFocus(), xFocus);
  // The popup follows the pointer: the month under it is the chosen one.
  XdotoolMove(caption + QPoint(0, 1));
  EXPECT_EQ(Cal().PopupList()->ItemIndex(), Cal().PopupList()->Items().Count() / 2);
  if (const QByteArray dir = qgetenv("QV_SCREENSHOT_DIR"); !dir.isEmpty()) {
    const QRect area = window.frameGeometry().united(popup->geometry()).adjusted(-8, -8, 8, 8);
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(QString::fromLocal8Bit(dir) + "/qvcalendar-widget-popup.png");
  }
  const int line = Cal().PopupList()->ItemHeight();
  XdotoolMove(caption + QPoint(0, 2 * line));
  Xdotool({"mouseup", "1"});
  EXPECT_TRUE(WaitUntil([&] { return Popup() == nullptr; }));
  EXPECT_EQ(FirstMonth(), QDate(2027, 1, 1));
  EXPECT_EQ(QApplication::activeWindow(), active);
  EXPECT_EQ(QApplication::focusWidget(), calendar);
  EXPECT_EQ(XFocus(), xFocus);
  EXPECT_EQ(qv::qt::ApplicationPlatform().GetCapture(), 0u);
}

TEST_F(ShownCalendar, SideWeekColumnShowsCursor34WithoutAButtonHeld) {
  const qv::TRect cell = CellOf(QDate(2026, 11, 10));
  const QPoint side = ToScreen({Cal().BorderWidth() / 2, (cell.Top + cell.Bottom) / 2});
  XdotoolMove(side);
  ASSERT_TRUE(WaitUntil([&] { return host->cursor().shape() == Qt::BitmapCursor; }));
  const qv::TCursorImage& arrow = qv::RightArrowCursor();
  EXPECT_EQ(host->cursor().hotSpot(), QPoint(arrow.HotSpot.X, arrow.HotSpot.Y));
  // What the X server shows: the cursor of the window under the pointer.
  Display* display = qApp->nativeInterface<QNativeInterface::QX11Application>()->display();
  ASSERT_NE(display, nullptr);
  const auto shown = [&] {
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) return QRect();
    const QRect r(image->xhot, image->yhot, image->width, image->height);
    XFree(image);
    return r;
  };
  EXPECT_TRUE(WaitUntil([&] { return shown() == QRect(arrow.HotSpot.X, arrow.HotSpot.Y, arrow.Width, arrow.Height); }))
      << shown().x() << "," << shown().y() << " " << shown().width() << "x" << shown().height();
  XdotoolMove(DayOnScreen(QDate(2026, 11, 10)));
  EXPECT_TRUE(WaitUntil([&] { return host->cursor().shape() != Qt::BitmapCursor; }));
}

TEST_F(ShownCalendar, KeepsItsGridSizeInALayoutOrGrowsWithItWhenNotFixed) {
  const QSize grid(Cal().Width(), Cal().Height());
  EXPECT_EQ(calendar->sizeHint(), grid);
  EXPECT_EQ(calendar->size(), grid);
  window.resize(900, 700);
  QTest::qWait(50);
  EXPECT_EQ(calendar->size(), grid);

  calendar->setFixedSize(false);
  EXPECT_TRUE(WaitUntil([&] { return calendar->width() > grid.width() + 200; }));
  // The cells grow with the widget, and the grid fills it but for the rounding of the cells.
  EXPECT_GT(Cal().DayWidth(), 16);
  EXPECT_LE(calendar->width() - Cal().Width(), 2 * 7);
  const QDate day(2026, 11, 18);
  QTest::mouseClick(host, Qt::LeftButton, {}, InHost(DayOnScreen(day)));
  EXPECT_TRUE(calendar->isDaySelected(day));
}

TEST_F(ShownCalendar, CaptionsTitlesAndPopupLinesFollowTheWidgetsLocale) {
  for (const QLocale& locale : {QLocale(QLocale::German), QLocale(QLocale::Russian), QLocale(QLocale::Japanese)}) {
    calendar->setLocale(locale);
    const std::string december = locale.standaloneMonthName(12).toStdString();
    EXPECT_EQ(Cal().LocaleNames().LongMonthName(12), december);
    EXPECT_EQ(Cal().LocaleNames().ShortDayName(2), locale.standaloneDayName(1, QLocale::ShortFormat).toStdString());
    QTest::mousePress(host, Qt::LeftButton, {}, InHost(ToScreen(Centre(Cal().CaptionRect(1, 0)))));
    ASSERT_TRUE(WaitUntil([&] { return Popup() != nullptr; }));
    const qv::TListItems& lines = Cal().PopupList()->Items();
    ASSERT_GT(lines.Count(), 3);
    EXPECT_EQ(lines[lines.Count() / 2], december + " 2026");
    if (const QByteArray dir = qgetenv("QV_SCREENSHOT_DIR"); !dir.isEmpty()) {
      const QString name = QString::fromLocal8Bit(dir) + "/locale-" + locale.name();
      host->grab().save(name + ".png");
      Popup()->grab().save(name + "-popup.png");
    }
    QTest::mouseRelease(host, Qt::LeftButton, {}, InHost(ToScreen(Centre(Cal().CaptionRect(1, 0)))));
    EXPECT_TRUE(WaitUntil([&] { return Popup() == nullptr; }));
  }
}

// Two calendars of different locales in one window: each paints and scrolls its month list in its
// own language, whichever of them painted last.
TEST_F(ShownCalendar, TwoLocalesInOneWindowKeepTheirOwnNames) {
  auto* second = new QVCalendarWidget;
  second->calendar().SetYear(2026);
  second->calendar().SetMonth(11);
  window.layout()->addWidget(second);
  calendar->setLocale(QLocale(QLocale::German));
  second->setLocale(QLocale(QLocale::Japanese));
  QTest::qWait(100);
  const struct {
    QVCalendarWidget* pressed;
    QVCalendarWidget* other;
    QLocale locale;
  } cases[] = {{calendar, second, QLocale(QLocale::German)},
               {second, calendar, QLocale(QLocale::Japanese)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    qv::TQVCalendar& pressed = c.pressed->calendar();
    const qv::TPoint caption = pressed.ClientToScreen({pressed.MonthWidth() / 2, 5});
    XdotoolMove({caption.X, caption.Y});
    Xdotool({"mousedown", "1"});
    ASSERT_TRUE(WaitUntil([&] { return Popup() != nullptr; }));
    // The other calendar paints while the list is open, then the list scrolls up a month.
    c.other->calendar().Invalidate();
    QTest::qWait(100);
    const qv::TQVCPopupListBox& list = *pressed.PopupList();
    const qv::TDate opened = list.CenterDate;
    const qv::TPoint above = list.ClientToScreen({20, -2});
    XdotoolMove({above.X, above.Y});
    ASSERT_TRUE(WaitUntil([&] { return list.CenterDate != opened; }));
    // Every line in the pressed calendar's language, the scrolled-in ones too.
    const int side = list.Items().Count() / 2;
    for (int i = 0; i < list.Items().Count(); ++i) {
      int year = 0, month = 0, day = 0;
      qv::DecodeDate(qv::IncMonth(list.CenterDate, i - side), year, month, day);
      EXPECT_EQ(list.Items()[i],
                c.locale.standaloneMonthName(month).toStdString() + " " + std::to_string(year));
    }
    const std::string december = c.locale.standaloneMonthName(12).toStdString();
    EXPECT_EQ(pressed.LocaleNames().LongMonthName(12), december);
    if (const QByteArray dir = qgetenv("QV_SCREENSHOT_DIR"); !dir.isEmpty()) {
      Popup()->grab().save(QString::fromLocal8Bit(dir) + "/two-locales-popup-" + c.locale.name() +
                           ".png");
    }
    XdotoolMove({caption.X + 600, caption.Y});
    Xdotool({"mouseup", "1"});
    ASSERT_TRUE(WaitUntil([&] { return Popup() == nullptr; }));
  }
  EXPECT_EQ(calendar->calendar().LocaleNames().LongMonthName(3),
            QLocale(QLocale::German).standaloneMonthName(3).toStdString());
  EXPECT_EQ(second->calendar().LocaleNames().LongMonthName(3),
            QLocale(QLocale::Japanese).standaloneMonthName(3).toStdString());
}

// A 14-point application font reaches the shown calendar, whose cells, captions and titles grow
// with it: on the X server no day number reaches past its cell's text margin, no title or caption
// past its box.
TEST_F(ShownCalendar, AFourteenPointApplicationFontIsShownWhole) {
  const QFont before = QApplication::font();
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
  QPalette palette = calendar->palette();
  palette.setColor(QPalette::Text, QColor(0, 0, 255));
  calendar->setPalette(palette);
  calendar->setTitlesColor(QColor(255, 0, 255));
  calendar->setCaptionsColor(QColor(0, 160, 0));
  calendar->setShowLines(false);
  calendar->setShowToday(false);
  calendar->setCurrentPage(2027, 8);  // August and September: captions with descenders
  QTest::qWait(300);
  ASSERT_EQ(Cal().Font().Height(), -19);  // 14 points at 96 dots an inch
  const auto box = [](const qv::TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); };
  std::vector<QRect> cells, titles, captions;
  for (int column = 0; column < Cal().MonthsInWidth(); ++column) {
    for (int t = 0; t < 6; ++t) {
      for (int i = 0; i < 7; ++i) {
        if (Cal().Months()[column][0].Cells[i][t].Flags & qv::dcShown) {
          cells.push_back(box(Cal().CellRect(column, 0, i, t)));
        }
      }
    }
    for (int i = 0; i < 7; ++i) titles.push_back(box(Cal().TitleRect(column, 0, i)));
    captions.push_back(box(Cal().CaptionRect(column, 0)).adjusted(Cal().CaptionHeight(), 1, -Cal().CaptionHeight(), -1));
  }
  const QColor base = palette.color(QPalette::Base);
  // A loaded server shows the repaint a little later: read it again until every day shows.
  QImage client;
  WaitUntil([&] {
    client = ScreenImage(RectOnScreen({0, 0, Cal().ClientWidth(), Cal().ClientHeight()}));
    return qvtest::InkOutsideBoxes(client, QColor(0, 0, 255), base, cells, 2).rfind("no ink", 0) != 0;
  });
  QApplication::setFont(before);
  EXPECT_EQ(qvtest::InkOutsideBoxes(client, QColor(0, 0, 255), base, cells, 2), "");
  EXPECT_EQ(qvtest::InkOutsideBoxes(client, QColor(255, 0, 255), base, titles), "");
  EXPECT_EQ(qvtest::InkOutsideBoxes(client, QColor(0, 160, 0), palette.color(QPalette::Button), captions), "");
}

// Under a dark palette the server shows day numbers, titles and captions with a WCAG contrast of
// 4.5 at least against what they stand on.
TEST_F(ShownCalendar, ADarkPaletteReadsWellOnTheServer) {
  calendar->window()->setPalette(qvtest::DarkPalette());
  QTest::qWait(300);
  const QImage client = ScreenImage(RectOnScreen({0, 0, Cal().ClientWidth(), Cal().ClientHeight()}));
  const auto box = [](const qv::TRect& r) { return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top); };
  const qv::TRect day = CellOf(QDate(2026, 11, 18));
  EXPECT_GE(qvtest::TextContrast(client, box(day)), 4.5) << "day number";
  // Above the line under the titles.
  const QRect title = box(Cal().TitleRect(0, 0, 3)).adjusted(0, 0, 0, -2);
  EXPECT_GE(qvtest::TextContrast(client, title), 4.5) << "title";
  const QRect caption = box(Cal().CaptionRect(1, 0)).adjusted(2, 2, -Cal().CaptionHeight() - 2, -2);
  EXPECT_GE(qvtest::TextContrast(client, caption), 4.5) << "caption";
  EXPECT_EQ(client.pixelColor(day.Left + 1, day.Top + 1), qvtest::DarkPalette().color(QPalette::Base));
}

// A real wheel over the calendar: each notch down pages a month forward, up a month back.
TEST_F(ShownCalendar, TheWheelPagesAMonthANotch) {
  QSignalSpy pages(calendar, &QVCalendarWidget::currentPageChanged);
  XdotoolMove(DayOnScreen(QDate(2026, 11, 18)));
  Xdotool({"click", "--repeat", "2", "--delay", "50", "5"});
  ASSERT_TRUE(WaitUntil([&] { return pages.count() == 2; }));
  EXPECT_EQ(FirstMonth(), QDate(2027, 1, 1));
  Xdotool({"click", "4"});
  ASSERT_TRUE(WaitUntil([&] { return pages.count() == 3; }));
  EXPECT_EQ(FirstMonth(), QDate(2026, 12, 1));
}

// A Qt menu that opens during a drag takes the mouse: the gesture ends there, once.
TEST_F(ShownCalendar, AMenuOpeningDuringADragEndsTheGesture) {
  QSignalSpy changes(calendar, &QVCalendarWidget::selectionChanged);
  XdotoolMove(DayOnScreen(QDate(2026, 11, 9)));
  Xdotool({"mousedown", "1"});
  XdotoolMove(DayOnScreen(QDate(2026, 11, 10)));
  QMenu menu;
  menu.addAction("Something else");
  menu.popup(DayOnScreen(QDate(2026, 11, 20)) + QPoint(0, 40));
  EXPECT_TRUE(WaitUntil([&] { return changes.count() == 1; }));
  EXPECT_EQ(qv::qt::ApplicationPlatform().GetCapture(), 0u);
  XdotoolMove(DayOnScreen(QDate(2026, 11, 12)));
  Xdotool({"mouseup", "1"});
  menu.close();
  QTest::qWait(50);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(calendar->selectedDates(), (QList<QDate>{{2026, 11, 9}, {2026, 11, 10}}));
}

TEST_F(ShownCalendar, DestroyedWhileThePopupIsOpenAndTheButtonHeld) {
  QTest::mousePress(host, Qt::LeftButton, {}, InHost(ToScreen(Centre(Cal().CaptionRect(0, 0)))));
  ASSERT_TRUE(WaitUntil([&] { return Popup() != nullptr; }));
  delete calendar;
  calendar = nullptr;
  // The release and the moves that follow land on the application's window; the popup's timers
  // and posted messages are gone with it.
  QTest::mouseMove(&window, QPoint(5, 5));
  QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::qWait(700);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(qv::qt::ApplicationPlatform().GetCapture(), 0u);
}

}  // namespace

namespace {

// A window of the size a user would give it, holding a calendar larger than itself.
TEST(ScrolledCalendar, ADayClickedAfterScrollingIsTheDayUnderThePointer) {
  QScrollArea area;
  auto* calendar = new QVCalendarWidget;
  calendar->setToday(QDate(2026, 12, 12));
  calendar->setMonthsInWidth(6);
  calendar->setMonthsInHeight(4);
  calendar->calendar().SetYear(2026);
  calendar->calendar().SetMonth(1);
  area.setWidget(calendar);
  area.resize(400, 300);
  area.move(60, 60);
  area.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
  area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
  area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
  QTest::qWait(50);
  // 14 December 2027: the last of 24 panels from January 2026, Tuesday of week row 2 (December
  // 2027 starts on a Wednesday).
  qv::TQVCalendar& cal = calendar->calendar();
  const qv::TRect cell = cal.CellRect(5, 3, 2, 2);
  const qv::TPoint screen = cal.ClientToScreen({(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
  ASSERT_TRUE(area.viewport()->rect().contains(area.viewport()->mapFromGlobal(QPoint(screen.X, screen.Y))));
  Xdotool({"mousemove", QString::number(screen.X), QString::number(screen.Y), "click", "1"});
  EXPECT_TRUE(WaitUntil([&] { return calendar->isDaySelected(QDate(2027, 12, 14)); }));
  EXPECT_EQ(calendar->selectedDates().size(), 1);
}

}  // namespace

namespace {

// The look of the README's picture: six months, Monday first, week numbers, a week selected.
TEST(CalendarWindow, APopupFromALowerRowOpensUnderThePointerInsideTheScreen) {
  QWidget window;
  window.setWindowTitle("qvcalendar");
  auto* layout = new QVBoxLayout(&window);
  auto* calendar = new QVCalendarWidget;
  calendar->setToday(QDate(2026, 12, 12));
  calendar->setMonthsInWidth(3);
  calendar->setMonthsInHeight(2);
  calendar->setFirstWeekDay(QVCalendarWidget::fwdMonday);
  calendar->setShowWeekNumbers(true);
  calendar->setShowPrevMonth(true);
  calendar->setShowNextMonth(true);
  calendar->calendar().SetYear(2026);
  calendar->calendar().SetMonth(11);
  calendar->calendar().SelectDates(qv::EncodeDate(2026, 12, 7), qv::EncodeDate(2026, 12, 13));
  layout->addWidget(calendar);
  window.move(30, 30);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  qv::TQVCalendar& cal = calendar->calendar();
  const qv::TRect caption = cal.CaptionRect(1, 1);
  const qv::TPoint at = cal.ClientToScreen({(caption.Left + caption.Right) / 2, (caption.Top + caption.Bottom) / 2});
  Xdotool({"mousemove", QString::number(at.X), QString::number(at.Y), "mousedown", "1"});
  Xdotool({"mousemove", QString::number(at.X), QString::number(at.Y + 1)});
  QWidget* popup = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w != &window && w->isVisible()) popup = w;
    }
    return popup != nullptr;
  }));
  EXPECT_TRUE(popup->geometry().contains(QPoint(at.X, at.Y)));
  EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(popup->geometry()));
  EXPECT_EQ(cal.PopupList()->Items()[cal.PopupList()->ItemIndex()], "March 2027");
  if (const QByteArray dir = qgetenv("QV_SCREENSHOT_DIR"); !dir.isEmpty()) {
    const QRect area = window.geometry().united(popup->geometry()).adjusted(-10, -10, 10, 10);
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(QString::fromLocal8Bit(dir) + "/qvcalendar-widget.png");
  }
  Xdotool({"mouseup", "1"});
  EXPECT_TRUE(WaitUntil([&] { return !popup->isVisible(); }));
  EXPECT_EQ(cal.Year() * 100 + cal.Month(), 202611);  // the month the panel shows already: no move
}

}  // namespace

namespace {

// The mouse events a widget receives, as "press 1", "release 3", "double 1", "move x,y".
class MouseLog : public QObject {
 public:
  explicit MouseLog(QWidget* watched) { watched->installEventFilter(this); }
  QStringList events;
  bool Moved(QPoint at) const {
    return events.contains(QString("move %1,%2").arg(at.x()).arg(at.y()));
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const auto button = [&] {
      return QString::number(static_cast<int>(static_cast<QMouseEvent*>(event)->button()));
    };
    switch (event->type()) {
      case QEvent::MouseButtonPress: events << "press " + button(); break;
      case QEvent::MouseButtonRelease: events << "release " + button(); break;
      case QEvent::MouseButtonDblClick: events << "double " + button(); break;
      case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        events << QString("move %1,%2").arg(at.x()).arg(at.y());
        break;
      }
      default: break;
    }
    return false;
  }
};

struct ClickCase {
  const char* name;
  // xdotool commands, where "DAY" stands for the x and y of a day on the screen, "DAY2" for
  // another day's and "AWAY" for a point outside every window of the application.
  QStringList steps;
  int clicked, doubleClicked;
  friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class RealClicks : public ShownCalendar, public ::testing::WithParamInterface<ClickCase> {};

// clicked(day) is a left press and a left release on a day of the calendar with no other button
// pressed between them; a double click is one click and one activated(day).
TEST_P(RealClicks, SignalClickedOnlyForALeftPressAndReleaseOnTheCalendar) {
  const ClickCase& c = GetParam();
  // No press of the test before counts as the first of a double click.
  QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
  const QPoint day = DayOnScreen(QDate(2026, 11, 18)), day2 = DayOnScreen(QDate(2026, 12, 9));
  const QPoint away = QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(20, 20);
  ASSERT_FALSE(window.frameGeometry().contains(away));
  const auto xy = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
  QStringList args;
  for (const QString& step : c.steps) {
    if (step == "DAY") args << xy(day);
    else if (step == "DAY2") args << xy(day2);
    else if (step == "AWAY") args << xy(away);
    else args << step;
  }
  QSignalSpy clicks(calendar, &QVCalendarWidget::clicked);
  QSignalSpy doubles(calendar, &QVCalendarWidget::activated);
  MouseLog log(host);
  Xdotool(args);
  // The X server delivers in order: once the calendar has seen a move to the last point,
  // it has seen every button before it.
  const QPoint last = day + QPoint(1, 1);
  Xdotool({"mousemove", QString::number(last.x()), QString::number(last.y())});
  ASSERT_TRUE(WaitUntil([&] { return log.Moved(last); })) << log.events.join(", ").toStdString();
  QTest::qWait(20);
  const std::string seen = log.events.filter(QRegularExpression("^(press|release|double)"))
                               .join(", ").toStdString();
  EXPECT_EQ(clicks.count(), c.clicked) << seen;
  EXPECT_EQ(doubles.count(), c.doubleClicked) << seen;
  // Each carries the day under the release.
  const QDate released = c.steps.contains("DAY2") ? QDate(2026, 12, 9) : QDate(2026, 11, 18);
  for (const QList<QVariant>& signal : clicks) EXPECT_EQ(signal[0].toDate(), released);
  for (const QList<QVariant>& signal : doubles) EXPECT_EQ(signal[0].toDate(), released);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, RealClicks,
    ::testing::Values(
        ClickCase{"LeftClick", {"mousemove", "DAY", "click", "1"}, 1, 0},
        ClickCase{"RightClick", {"mousemove", "DAY", "click", "3"}, 0, 0},
        ClickCase{"MiddleClick", {"mousemove", "DAY", "click", "2"}, 0, 0},
        ClickCase{"DoubleClick", {"mousemove", "DAY", "click", "--repeat", "2", "--delay", "60", "1"}, 1, 1},
        ClickCase{"DragToAnotherDay", {"mousemove", "DAY", "mousedown", "1", "mousemove", "DAY2", "mouseup", "1"}, 1, 0},
        ClickCase{"LeftThenRightPressedLeftReleased",
                  {"mousemove", "DAY", "mousedown", "1", "mousedown", "3", "mouseup", "1", "mouseup", "3"}, 0, 0},
        ClickCase{"LeftClickWhileRightHeld",
                  {"mousemove", "DAY", "mousedown", "3", "mousedown", "1", "mouseup", "1", "mouseup", "3"}, 1, 0},
        ClickCase{"RightReleasedWhileLeftHeld",  // the left button is still down
                  {"mousemove", "DAY", "mousedown", "3", "mousedown", "1", "mouseup", "3"}, 0, 0},
        ClickCase{"PressedAwayReleasedOnTheCalendar",
                  {"mousemove", "AWAY", "mousedown", "1", "mousemove", "DAY", "mouseup", "1"}, 0, 0},
        ClickCase{"PressedOnTheCalendarReleasedAway",
                  {"mousemove", "DAY", "mousedown", "1", "mousemove", "AWAY", "mouseup", "1"}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
