#pragma once
// Dates as the event log writes them: ISO 8601, so that a reader in any locale reads them alike.

#include <QDate>
#include <QList>
#include <QString>

namespace qvdemo {

// "2026-12-07".
QString DateText(const QDate& day);
// Ascending days with the runs of consecutive ones joined: "2026-12-07..2026-12-13, 2026-12-20";
// "nothing" for no day.
QString DaysText(const QList<QDate>& days);

}  // namespace qvdemo
