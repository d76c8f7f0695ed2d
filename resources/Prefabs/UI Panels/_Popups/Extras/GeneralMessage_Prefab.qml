import QtQuick
import Quellmoor

GeneralMessageManager {
    width: parent.width
    height: parent.height
    z: 3 // above every popup
    messageText: message

    Rectangle {
        anchors { centerIn: parent; verticalCenterOffset: 60 }
        width: message.width + 96
        height: message.height + 48
        radius: 40
        color: Theme.raised
        border { width: 3; color: Theme.chips }

        Label {
            id: message
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 1400)
            size: Theme.headingSize
            wrap: true
        }
    }
}
