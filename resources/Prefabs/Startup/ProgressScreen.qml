import QtQuick
import Quellmoor

// The look that the version gate and the listings share.
Backdrop {
    readonly property alias bar: bar
    readonly property alias status: status

    Wordmark { anchors { centerIn: parent; verticalCenterOffset: -110 } }
    Bar {
        id: bar
        anchors { centerIn: parent; verticalCenterOffset: 300 }
        width: 900
        height: 24
        color: Theme.chips
        trackColor: Theme.line
    }
    Label {
        id: status
        anchors { top: bar.bottom; topMargin: Theme.margin; horizontalCenter: bar.horizontalCenter }
        width: 1400
        textKey: "connecting_to_server"
        color: Theme.quietText
    }
}
