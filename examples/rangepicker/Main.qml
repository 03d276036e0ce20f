import QtQuick
import QtQuick.Window

// The range picker in a window of its own size.
Window {
    width: picker.implicitWidth
    height: picker.implicitHeight
    visible: true
    title: "Pick your stay"
    color: palette.window

    RangePicker {
        id: picker
    }
}
