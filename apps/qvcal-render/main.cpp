// qvcal-render: builds a calendar control from command-line options, paints it off screen and
// saves the picture in the format that the file's extension names.

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <cstdlib>
#include <iostream>
#include <string>

#include "RenderOptions.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Locale.h"
#include "qvcalendar/host/sim/SimPlatform.h"
#include "qvcalendar/qt/Headless.h"
#include "qvcalendar/qt/RenderToImage.h"

namespace {

// Colours of the --custom-draw example (0x00BBGGRR).
constexpr qv::TColor WeekendFill = 0xE8E8FF;  // #FFE8E8
constexpr qv::TColor WeekendText = 0x0000B0;  // #B00000
constexpr qv::TColor CaptionFill = 0xDEC4B0;  // #B0C4DE
constexpr qv::TColor CaptionText = 0x401E00;  // #001E40

// An application's own cells: weekends on a tint with their numbers in red, the rest as the
// canvas comes (the brush and font colour the control chose for the cell).
void DrawCell(qv::TObject*, qv::TDate day, bool selected, bool, bool inMonth, qv::TCanvas* canvas,
              qv::TRect rect) {
  const int weekday = qv::DayOfWeek(day);
  const bool weekend = weekday == 1 || weekday == 7;
  if (weekend && !selected) {
    canvas->Brush().SetColor(WeekendFill);
    if (inMonth) canvas->Font().SetColor(WeekendText);
  }
  canvas->FillRect(rect);
  int year = 0, month = 0, dayOfMonth = 0;
  qv::DecodeDate(day, year, month, dayOfMonth);
  qv::InflateRect(rect, -2, -2);
  qv::DrawTextEx(*canvas, std::to_string(dayOfMonth), -1, rect,
                 qv::DT_SINGLELINE | qv::DT_VCENTER | qv::DT_CENTER);
}

// An application's own captions: a plain band with the month and year in bold.
void DrawCaption(qv::TObject*, int month, int year, qv::TCanvas* canvas, qv::TRect rect) {
  canvas->Brush().SetColor(CaptionFill);
  canvas->FillRect(rect);
  canvas->Font().SetColor(CaptionText);
  canvas->Font().SetStyle(canvas->Font().Style() | qv::fsBold);
  canvas->Brush().SetStyle(qv::bsClear);
  qv::DrawTextEx(*canvas, qv::EnglishLocaleNames()->LongMonthName(month) + " " + std::to_string(year), -1, rect,
                 qv::DT_SINGLELINE | qv::DT_VCENTER | qv::DT_CENTER | qv::DT_END_ELLIPSIS);
}

void Configure(qv::TQVCalendar& calendar, const qvrender::Options& options) {
  qvapp::ApplyCalendarOptions(options.calendar, calendar);
  calendar.SetShowWeekNumbers(options.calendar.weekNumbers);
  if (options.threeD) calendar.SetFlatLook(false);
  if (options.flatBorder) calendar.SetFlatBorder(true);
  if (options.borderWidth) calendar.SetBorderWidth(*options.borderWidth);
  if (options.dividers) calendar.SetShowDividers(true);
  if (options.noLines) calendar.SetShowLines(false);
  if (options.todayColor) calendar.SetTodayColor(*options.todayColor);
  if (options.selectionColor) calendar.SetSelectionColor(*options.selectionColor);
  if (options.multi) calendar.SetMultiSelect(true);
  for (const qvrender::DateRange& range : options.selections) {
    if (options.multi) {
      calendar.AddSelection(range.first, range.last);
    } else {
      calendar.SelectDates(range.first, range.last);
    }
  }
  if (options.customDraw) {
    calendar.SetCustomCellsDraw(true);
    calendar.SetOnCellDraw(DrawCell);
    calendar.SetCustomCaptionsDraw(true);
    calendar.SetOnCaptionDraw(DrawCaption);
  }
  calendar.HandleNeeded();
  if (options.width > 0) {
    // The cells follow the client size; the control then trims itself to whole cells.
    calendar.SetFixedSize(false);
    calendar.SetBounds(calendar.Left(), calendar.Top(),
                       options.width + calendar.Width() - calendar.ClientWidth(),
                       options.height + calendar.Height() - calendar.ClientHeight());
  }
}

// The format that the extension of path names, as QImageWriter knows it; empty, with the reason
// in error, when path has no extension or Qt cannot write that format.
QByteArray OutputFormat(const std::string& path, std::string& error) {
  const QByteArray suffix =
      QFileInfo(QString::fromStdString(path)).suffix().toLower().toLatin1();
  const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
  if (formats.contains(suffix)) return suffix;
  error = suffix.isEmpty() ? "'" + path + "' has no extension to name the picture's format"
                           : "cannot write ." + suffix.toStdString() + " pictures";
  error += "; the extensions Qt can write are " + formats.join(", ").toStdString();
  return {};
}

// The control sizes itself to whole day cells, so a client size asked for is met only as nearly
// as the cells allow; the user hears which size came out.
void ReportSize(const qv::TQVCalendar& calendar, const qvrender::Options& options) {
  if (options.width == 0) return;
  if (calendar.ClientWidth() == options.width && calendar.ClientHeight() == options.height) return;
  std::cerr << "qvcal-render: the picture is " << calendar.ClientWidth() << "x"
            << calendar.ClientHeight() << ", not " << options.width << "x" << options.height
            << ": the control sizes itself to whole day cells (" << calendar.DayWidth() << "x"
            << calendar.DayHeight() << " pixels here) beside its captions, titles and margins\n";
}

}  // namespace

int main(int argc, char** argv) {
  qvrender::Options options;
  std::string error;
  if (!qvrender::ParseOptions(argc, argv, options, error)) {
    std::cerr << "qvcal-render: " << error << "\n";
    return 2;
  }
  if (options.calendar.help) {
    std::cout << qvrender::UsageHead << qvapp::CalendarOptionsUsage << qvrender::UsageTail;
    return 0;
  }

  // No display is needed: Qt only lays out text and paints into memory.
  qv::qt::PrepareHeadless();
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication application(qtArgc, qtArgv);
  const QByteArray format = OutputFormat(options.output, error);
  if (format.isEmpty()) {
    std::cerr << "qvcal-render: " << error << "\n";
    return 2;
  }

  qv::sim::SimPlatform platform(options.calendar.today != 0 ? options.calendar.today
                                                            : qv::SystemToday());
  qv::PlatformScope scope(platform);
  qv::TQVCalendar calendar;
  Configure(calendar, options);
  ReportSize(calendar, options);

  QImage image;
  qv::qt::RenderToImage(calendar, image);
  if (image.isNull()) {
    std::cerr << "qvcal-render: the calendar has an empty client area\n";
    return 1;
  }
  if (!image.save(QString::fromStdString(options.output), format.constData())) {
    std::cerr << "qvcal-render: cannot write '" << options.output << "'\n";
    return 1;
  }
  std::cout << options.output << "\n";
  return 0;
}
