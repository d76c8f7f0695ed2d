import QtQuick
import Quellmoor

// The three areas of the dice table on which chips are laid.
Row {
    readonly property alias below: below
    readonly property alias seven: seven
    readonly property alias above: above

    component Area: Rectangle {
        property alias sums: sums.text
        readonly property alias multiplier: multiplier

        width: 240
        height: 220
        radius: Theme.radius
        color: "#33000000"
        border { width: 3; color: Theme.chips }

        Label { id: sums; y: 10; width: parent.width; size: Theme.titleSize; weight: Font.Black }
        Label { id: multiplier; y: 170; width: parent.width; color: Theme.chips }
    }

    anchors { centerIn: parent; verticalCenterOffset: -50 }
    visible: false
    spacing: 16

    Area { id: below; sums: "2–6" }
    Area { id: seven; sums: "7" }
    Area { id: above; sums: "8–12" }
}
