// Twelve months from November 2025 in a 3 x 4 grid, built from Qt Quick Controls' own MonthGrid
// the way a QML application would: a title, the weekday row and the days, and a drag over the
// days selects the range between the pressed day and the day under the mouse. The frame-time
// benchmark drags over it as over the calendar item.

import QtQuick
import QtQuick.Controls

Item {
    id: root
    width: months.width
    height: months.height

    // A day as one comparable number (year, month and day in order), so that the range test is
    // plain arithmetic and does not depend on how Dates cross into QML and back.
    function key(year, month, day) { return (year * 12 + month) * 32 + day }
    property int anchorKey: -1
    property int currentKey: -1
    readonly property int firstKey: Math.min(anchorKey, currentKey)
    readonly property int lastKey: Math.max(anchorKey, currentKey)

    // The centre of a cell of a month's grid (0 to 41, row by row), in this item's coordinates.
    function cellCentre(month, cell) {
        const cells = panels.itemAt(month).grid.contentItem.children
        let n = 0
        for (let i = 0; i < cells.length; ++i) {
            if (cells[i].key === undefined) continue
            if (n++ === cell) return cells[i].mapToItem(root, cells[i].width / 2, cells[i].height / 2)
        }
        return Qt.point(-1, -1)
    }

    Grid {
        id: months
        columns: 3

        Repeater {
            id: panels
            model: 12

            Column {
                id: panel
                required property int index
                property alias grid: grid
                width: 160

                Text {
                    width: panel.width
                    height: 21
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: grid.title
                }
                DayOfWeekRow {
                    width: panel.width
                    height: 18
                    padding: 0
                    spacing: 0
                    delegate: Text {
                        required property string shortName
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: shortName
                    }
                }
                MonthGrid {
                    id: grid
                    width: panel.width
                    height: 108
                    padding: 0
                    spacing: 0
                    year: 2025 + Math.floor((10 + panel.index) / 12)
                    month: (10 + panel.index) % 12

                    delegate: Rectangle {
                        required property var model
                        readonly property int key: root.key(model.year, model.month, model.day)
                        readonly property bool inRange: key >= root.firstKey && key <= root.lastKey
                        color: inRange ? "#3875d7" : "white"

                        Text {
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            // The neighbouring months' days keep their places but show nothing.
                            visible: model.month === grid.month
                            text: model.day
                            color: parent.inRange ? "white" : "black"
                        }
                    }
                }
            }
        }
    }

    // Over all the months: finds the day under the mouse through the panel and the grid's cells.
    MouseArea {
        anchors.fill: parent

        function keyAt(x, y) {
            const panel = months.childAt(x, y)
            if (!panel || !panel.grid) return -1
            const p = mapToItem(panel.grid.contentItem, x, y)
            const cell = panel.grid.contentItem.childAt(p.x, p.y)
            return cell && cell.key !== undefined ? cell.key : -1
        }
        onPressed: (mouse) => {
            root.anchorKey = keyAt(mouse.x, mouse.y)
            root.currentKey = root.anchorKey
        }
        onPositionChanged: (mouse) => {
            const k = keyAt(mouse.x, mouse.y)
            if (k >= 0) root.currentKey = k
        }
    }
}
