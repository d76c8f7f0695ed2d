import QtQuick
import Quellmoor

// One of the player's balances behind its icon.
Rectangle {
    property alias icon: picture.sprite
    // Room at the right end, for a button that the pill holds.
    property real endInset: 24
    readonly property alias label: amount
    readonly property alias picture: picture

    width: 280
    height: 80
    radius: height / 2
    color: Theme.panel
    border { width: 2; color: Theme.line }

    Picture {
        id: picture
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height - 24
        height: width
        sprite: "Icons/chip"
    }
    Label {
        id: amount
        anchors { left: picture.right; leftMargin: 10; right: parent.right; rightMargin: parent.endInset }
        height: parent.height
        size: Theme.headingSize
        weight: Font.Bold
    }
}
