import QtQuick
import QtQuick.Window
import QVCalendar

// Three months side by side; a stay is picked by a drag or a click and a Shift-click, within the
// next twelve months. "Today" brings today's month back to the first panel.
Window {
    id: window
    width: calendar.implicitWidth + 32
    height: calendar.implicitHeight + 96
    visible: true
    title: "Pick your stay"
    color: palette.window

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        QVCalendar {
            id: calendar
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
                text: calendar.selectedDate.getTime() ? "From " + calendar.selectedDate.toLocaleDateString()
                                                       : "Drag across the nights of your stay"
            }
        }
    }
}
