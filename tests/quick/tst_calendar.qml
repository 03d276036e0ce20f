import QtQuick
import QtTest
import QVCalendar

// The item as QML sees it: properties with their signals, enumerations, JavaScript dates, and the
// mouse and keys of a test case.
Item {
    width: 640
    height: 400

    QVCalendar {
        id: calendar
        x: 20
        y: 40
        monthsInWidth: 2
    }

    SignalSpy { id: selection; target: calendar; signalName: "selectionChanged" }
    SignalSpy { id: pages; target: calendar; signalName: "currentPageChanged" }
    SignalSpy { id: widths; target: calendar; signalName: "monthsInWidthChanged" }

    TestCase {
        name: "QVCalendar"
        when: windowShown

        function init() {
            calendar.setToday(new Date(2026, 11, 12))
            calendar.setCurrentPage(2026, 11)
            selection.clear()
            pages.clear()
            widths.clear()
        }

        function test_propertiesSignalTheirChanges() {
            calendar.monthsInWidth = 3
            compare(widths.count, 1)
            compare(calendar.implicitWidth, calendar.width)
            calendar.monthsInWidth = 3
            compare(widths.count, 1)
            calendar.monthsInWidth = 50
            compare(calendar.monthsInWidth, 10)
            calendar.monthsInWidth = 2
        }

        function test_enumerationsHaveQmlNames() {
            calendar.selectionKind = QVCalendar.SkFree
            compare(calendar.selectionKind, QVCalendar.SkFree)
            compare(QVCalendar.SkFree, 4)
            calendar.firstWeekDay = QVCalendar.FwdMonday
            compare(calendar.firstWeekDay, 1)
            calendar.selectionKind = QVCalendar.SkProgressive
            calendar.firstWeekDay = QVCalendar.FwdSunday
        }

        function test_datesAreJavaScriptDates() {
            calendar.setSelectedRange(new Date(2026, 10, 3), new Date(2026, 10, 5))
            compare(selection.count, 1)
            compare(calendar.selectedDate.getDate(), 3)
            verify(calendar.isDaySelected(new Date(2026, 10, 4)))
            verify(!calendar.isDaySelected(new Date(2026, 10, 6)))
            calendar.setCurrentPage(2027, 2)
            compare(pages.count, 1)
            compare(calendar.yearShown, 2027)
            compare(calendar.monthShown, 2)
        }

        function test_aClickAndKeysSelect() {
            // 18 November 2026, a Wednesday: the fourth column of the fourth week row, which the
            // item's own geometry gives.
            const c = calendar
            mouseClick(c, c.width / 4, c.height / 2)
            verify(selection.count >= 1)
            const clicked = c.selectedDate
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Space)
            compare(c.selectedDate.getDate(), new Date(clicked.getFullYear(), clicked.getMonth(), clicked.getDate() + 1).getDate())
        }
    }
}
