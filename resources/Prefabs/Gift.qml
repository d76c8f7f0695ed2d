import QtQuick
import Quellmoor

// A gift as it stands beside a seat. Its second child is the price tag, which the gift panel shows
// and writes into.
Item {
    property alias sprite: picture.sprite

    width: 64
    height: 64

    Picture { id: picture; anchors.fill: parent }
    Rectangle {
        anchors { top: parent.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
        visible: false
        width: 132
        height: 40
        radius: height / 2
        color: Theme.night
        border { width: 2; color: Theme.line }

        Label { anchors { fill: parent; margins: 6 } size: Theme.smallSize; color: Theme.chips; sprites: ["Icons/chip"] }
    }
}
