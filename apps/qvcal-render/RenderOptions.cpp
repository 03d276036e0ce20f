/*
 * Adds qvcal-render's own options to the shared qvapp command-line parser. ParseOptions passes a
 * callback that the common parser calls with an ArgReader for each option. ParseRenderOption
 * answers Taken when it stored an option, Failed or a Bad result when the option's value is
 * missing or wrong, and NotMine for any option it does not know. The required -o is checked only
 * once every argument has been read, because it may come anywhere on the line.
 */
#include "RenderOptions.h"

#include <string_view>

namespace qvrender {

const char* const UsageHead =
    "usage: qvcal-render [options] -o FILE\n"
    "Paints a calendar control off screen and saves the picture in the format that FILE's\n"
    "extension names (png, jpg, bmp, ...).\n"
    "\n";

const char* const UsageTail =
    "  --select DAY[:DAY]   select a day or a range of days, YYYY-MM-DD (the last one\n"
    "                       counts; with --multi each one is added)\n"
    "  --multi              multi-select mode\n"
    "  --today-color C      outline colour of today, #RRGGBB\n"
    "  --selection-color C  fill colour of selected days, #RRGGBB\n"
    "  --3d                 the 3D look instead of the flat one\n"
    "  --flat-border        the one-pixel flat window border (it lies outside the picture)\n"
    "  --dividers           lines between the panels\n"
    "  --no-lines           no titles underline and no week-number separator\n"
    "  --custom-draw        the program paints the cells (weekends tinted) and the captions\n"
    "  --border-width N     margin left and right of the day columns in pixels, 0..100\n"
    "                       (week numbers sit in the left one; default 10)\n"
    "  --size WxH           client size in pixels; the cells are sized to fit it, and a size\n"
    "                       that whole cells cannot fill exactly comes out a little smaller\n"
    "                       (a note on stderr says so)\n"
    "  -o FILE              the picture to write (required); its extension names the format\n";

namespace {

// #RRGGBB to 0x00BBGGRR.
bool ParseColor(std::string_view text, qv::TColor& color) {
  // Exactly a '#' and six hex digits, in either letter case.
  if (text.size() != 7 || text[0] != '#') return false;
  qv::TColor rgb = 0;
  for (const char c : text.substr(1)) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    // The digits accumulate in reading order: "#FF8000" gives 0xFF8000.
    rgb = rgb << 4 | static_cast<qv::TColor>(digit);
  }
  // Red and blue swap bytes: 0xFF8000 becomes 0x0080FF, with green staying in the middle.
  color = (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
  return true;
}

bool ParseRange(std::string_view text, DateRange& range) {
  // "2024-05-01:2024-05-07" splits at the colon; with no colon the whole text is one day, and that
  // day is used for both ends.
  const std::size_t colon = text.find(':');
  if (!qvapp::ParseDay(text.substr(0, colon), range.first)) return false;
  if (colon == std::string_view::npos) {
    range.last = range.first;
    return true;
  }
  return qvapp::ParseDay(text.substr(colon + 1), range.last);
}

// A whole number of pixels from 1 to 10000 on each side.
bool ParseSize(std::string_view text, int& width, int& height) {
  // The separator is a lower-case 'x' only: "800x600" gives 800 and 600, while "800X600" fails.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  return qvapp::ParseInt(text.substr(0, x), width) && qvapp::ParseInt(text.substr(x + 1), height) &&
         width >= 1 && width <= 10000 && height >= 1 && height <= 10000;
}

int ParseRenderOption(qvapp::ArgReader& args, Options& options) {
  const std::string_view option = args.Option();
  std::string_view value;
  if (option == "--multi") {
    options.multi = true;
  } else if (option == "--3d") {
    options.threeD = true;
  } else if (option == "--flat-border") {
    options.flatBorder = true;
  } else if (option == "--dividers") {
    options.dividers = true;
  } else if (option == "--no-lines") {
    options.noLines = true;
  } else if (option == "--custom-draw") {
    options.customDraw = true;
  } else if (option == "--select") {
    // A missing value ends parsing through the reader.
    if (!args.Value(value)) return qvapp::Failed;
    DateRange range;
    if (!ParseRange(value, range)) {
      return args.Bad(value, "YYYY-MM-DD or YYYY-MM-DD:YYYY-MM-DD within years 1..9999");
    }
    // Each --select is kept in command-line order.
    options.selections.push_back(range);
  } else if (option == "--today-color" || option == "--selection-color") {
    if (!args.Value(value)) return qvapp::Failed;
    qv::TColor color = 0;
    // The same parse serves both colours; the option's name chooses which optional gets the value.
    if (!ParseColor(value, color)) return args.Bad(value, "#RRGGBB");
    (option == "--today-color" ? options.todayColor : options.selectionColor) = color;
  } else if (option == "--border-width") {
    if (!args.Value(value)) return qvapp::Failed;
    int width = 0;
    // Zero is allowed here, unlike the size.
    if (!qvapp::ParseInt(value, width) || width < 0 || width > 100) {
      return args.Bad(value, "a whole number from 0 to 100");
    }
    options.borderWidth = width;
  } else if (option == "--size") {
    if (!args.Value(value)) return qvapp::Failed;
    if (!ParseSize(value, options.width, options.height)) {
      return args.Bad(value, "WxH, each from 1 to 10000");
    }
  } else if (option == "-o" || option == "--output") {
    if (!args.Value(value)) return qvapp::Failed;
    // An empty name, as in -o "", is rejected.
    if (value.empty()) return args.Bad(value, "a file name");
    options.output = std::string(value);
  } else {
    // Any other option is answered NotMine.
    return qvapp::NotMine;
  }
  return qvapp::Taken;
}

}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
  // The lambda holds options by reference, so the render fields are filled in while the common
  // fields are being parsed.
  if (!qvapp::ParseOptions(argc, argv, options.calendar, error, [&options](qvapp::ArgReader& args) {
        return ParseRenderOption(args, options);
      })) {
    return false;
  }
  // With --help no picture is written, so a missing -o is accepted then.
  if (options.output.empty() && !options.calendar.help) {
    error = "no output file: give -o FILE (try --help)";
    return false;
  }
  return true;
}

}  // namespace qvrender
