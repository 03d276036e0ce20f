import QtQuick
import QVCalendar

// Three months side by side; a stay is picked by a drag or a click and a Shift-click, within the
// next twelve months. "Today" brings today's month back to the first panel.
Column {
    id: picker
    // The calendar, for the application that shows the picker.
    property alias calendar: calendar
    padding: 16
    spacing: 12
    // The calendar mirrors itself in a right-to-left application; the row under it follows.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    QVCalendar {
        id: calendar
        objectName: "calendar"
        monthsInWidth: 3
        showDividers: true
        minimumDate: new Date()
        maximumDate: {
            const last = new Date()
            last.setFullYear(last.getFullYear() + 1)
            return last
        }
        focus: true
    }

    Row {
        spacing: 12
        Rectangle {
            width: todayText.implicitWidth + 24
            height: todayText.implicitHeight + 12
            radius: 4
            color: todayArea.pressed ? palette.mid : palette.button
            border.color: palette.dark
            Text {
                id: todayText
                anchors.centerIn: parent
                text: "Today"
                color: palette.buttonText
            }
            MouseArea {
                id: todayArea
                anchors.fill: parent
                onClicked: calendar.goToToday()
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            color: palette.windowText
            text: {
                const days = calendar.selectedDates()
                if (!calendar.selectedDate.getTime())
                    return "Drag across the days of your stay"
                const last = days[days.length - 1]
                return calendar.selectedDate.toLocaleDateString(Qt.locale(), Locale.ShortFormat) + " to "
                        + last.toLocaleDateString(Qt.locale(), Locale.ShortFormat) + ", "
                        + days.length + (days.length === 1 ? " day" : " days")
            }
        }
    }
}
