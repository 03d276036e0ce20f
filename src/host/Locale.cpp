#include "host/Locale.h"

namespace qv {
namespace {

TLocaleNames& Table() {
  static TLocaleNames names = EnglishLocaleNames();
  return names;
}

const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace

TLocaleNames EnglishLocaleNames() {
  return {{"January", "February", "March", "April", "May", "June", "July", "August", "September",
           "October", "November", "December"},
          {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
          {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
          {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}};
}

const TLocaleNames& LocaleNames() { return Table(); }

void SetLocaleNames(const TLocaleNames& names) { Table() = names; }

const std::string& LongMonthNames(int month) {
  return month >= 1 && month <= 12 ? Table().LongMonthNames[month - 1] : Empty();
}

const std::string& ShortDayNames(int day) {
  return day >= 1 && day <= 7 ? Table().ShortDayNames[day - 1] : Empty();
}

}  // namespace qv
