import QtQuick
import Quellmoor

TableDetails {
    width: row.width
    height: 32
    dateTimeText: time; batterySlider: charge; batteryText: percent; signalImage: network; gameIdText: gameId
    signalSprites: ["Table/wifi", "Table/carrier"]

    component Note: Label { height: 32; size: Theme.smallSize; color: Theme.quietText }

    Row {
        id: row
        spacing: 12

        Note { id: time }
        Picture { id: network; y: 3; width: 26; height: 26 }
        Rectangle {
            y: 7; width: 36; height: 19
            radius: 4
            color: "transparent"
            border { width: 2; color: Theme.quietText }

            Bar { id: charge; anchors { fill: parent; margins: 4 } color: Theme.quietText }
            Rectangle { x: 36; y: 6; width: 3; height: 7; color: Theme.quietText }
        }
        Note { id: percent }
        Note { id: gameId; width: Math.min(implicitWidth, 190) }
    }
}
