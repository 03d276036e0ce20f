import QtQuick
import QtTest
import QVCalendar

// The item as QML sees it: properties with their signals, enumerations, JavaScript dates, and the
// mouse and keys of a test case.
Item {
    id: scene
    width: 640
    height: 400
    // The last key the calendar passed on.
    property int passedKey: 0
    Keys.onPressed: (event) => passedKey = event.key

    QVCalendar {
        id: calendar
        x: 20
        y: 40
        monthsInWidth: 2
    }

    SignalSpy { id: selection; target: calendar; signalName: "selectionChanged" }
    SignalSpy { id: pages; target: calendar; signalName: "currentPageChanged" }
    SignalSpy { id: widths; target: calendar; signalName: "monthsInWidthChanged" }
    SignalSpy { id: focusDays; target: calendar; signalName: "focusDateChanged" }
    SignalSpy { id: shownDays; target: calendar; signalName: "datesChanged" }

    TestCase {
        name: "QVCalendar"
        when: windowShown

        function init() {
            calendar.setToday(new Date(2026, 11, 12))
            calendar.setCurrentPage(2026, 11)
            selection.clear()
            pages.clear()
            widths.clear()
            focusDays.clear()
            shownDays.clear()
        }

        function cleanup() {
            calendar.canSelectFunction = undefined
            calendar.multiSelect = false
            calendar.setDateRange(new Date(NaN), new Date(NaN))
            calendar.clearSelection()
        }

        function days(list) {
            return list.map(d => d.getMonth() + 1 + "/" + d.getDate())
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

        function test_multiSelectTakesArraysOfDates() {
            calendar.multiSelect = true
            calendar.setSelectedDates([new Date(2026, 10, 9), new Date(2026, 10, 2), new Date(2026, 10, 9)])
            compare(days(calendar.selectedDates()), ["11/2", "11/9"])
            compare(selection.count, 1)
            calendar.setSelectedDates([new Date(2026, 10, 2), new Date(2026, 10, 9)])
            compare(selection.count, 1)  // the same days: nothing to tell
            calendar.clearSelection()
            compare(calendar.selectedDates().length, 0)
            compare(selection.count, 2)
            calendar.setSelectedDates("not an array")
            compare(selection.count, 2)
        }

        function test_theCanSelectFunctionRulesTheSetters() {
            calendar.canSelectFunction = day => day.getDay() !== 0
            calendar.setSelectedDate(new Date(2026, 10, 8))  // a Sunday
            compare(selection.count, 0)
            verify(isNaN(calendar.selectedDate))
            calendar.setSelectedDate(new Date(2026, 10, 9))
            compare(calendar.selectedDate.getDate(), 9)
        }

        function test_theDateRangeKeepsSelectionAndPages() {
            calendar.setDateRange(new Date(2026, 10, 10), new Date(2027, 0, 20))
            compare(calendar.minimumDate.getDate(), 10)
            calendar.setSelectedRange(new Date(2026, 10, 1), new Date(2026, 10, 12))
            compare(days(calendar.selectedDates()), ["11/10", "11/11", "11/12"])
            calendar.setCurrentPage(2030, 1)
            compare(calendar.yearShown, 2027)
            compare(calendar.monthShown, 1)
            verify(shownDays.count >= 1)
            compare(calendar.lastVisibleDate().getFullYear(), 2027)
        }

        function test_theFocusDayPagesTheView() {
            calendar.focusDate = new Date(2027, 5, 15)
            compare(focusDays.count, 1)
            compare(calendar.focusDate.getDate(), 15)
            compare(calendar.monthShown, 6)
            calendar.goToPreviousYear()
            compare(calendar.yearShown, 2026)
            calendar.goToSelectedDate()  // none selected: stays
            compare(calendar.yearShown, 2026)
        }

        function test_keysTheCalendarDoesNotUseGoToItsParent() {
            mouseClick(calendar, calendar.width / 4, calendar.height / 2)
            scene.passedKey = 0
            keyClick(Qt.Key_Right)
            compare(scene.passedKey, 0)
            // Escape with no month list open closes a dialog around the calendar, not the list.
            keyClick(Qt.Key_Escape)
            compare(scene.passedKey, Qt.Key_Escape)
            keyClick(Qt.Key_Backspace)
            compare(scene.passedKey, Qt.Key_Backspace)
            keyClick(Qt.Key_A)
            compare(scene.passedKey, Qt.Key_A)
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
