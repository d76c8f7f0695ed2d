import QtQuick
import Quellmoor

// The three areas of the dice table on which chips are laid, each with its total and the glow
// that marks the winner.
Row {
    readonly property alias below: below
    readonly property alias seven: seven
    readonly property alias above: above

    component Area: Rectangle {
        id: area

        property alias sums: sums.text
        property color glow: Theme.chips
        readonly property alias multiplier: multiplier
        readonly property alias total: total
        readonly property alias highlight: highlight
        // Where the chips on the area lie, below its total.
        readonly property alias chips: chips

        width: 240
        height: 250
        radius: Theme.radius
        // Opaque for the same reason, in the felt's own shade.
        color: "#3a2580"
        border { width: 3; color: Theme.chips }

        Rectangle {
            id: highlight
            anchors { fill: parent; margins: -10 }
            radius: Theme.radius + 10
            opacity: 0
            color: area.glow
            border { width: 6; color: "white" }
        }
        Label { id: sums; y: 10; width: parent.width; size: Theme.titleSize; weight: Font.Black }
        Pill {
            id: total
            x: (parent.width - width) / 2; y: 62
            width: Math.min(implicitWidth, 180)
            padding: 14
            size: 30
            // Opaque: a see-through lozenge shows a seam where the software renderer splits it.
            tone: "#150d33"
            weight: Font.Bold
            color: Theme.chips
            text: "$0"
        }
        Item { id: chips; x: 120; y: 150 }
        Label { id: multiplier; y: 208; width: parent.width; color: Theme.chips; weight: Font.Bold }
    }

    anchors { centerIn: parent; verticalCenterOffset: -50 }
    visible: false
    spacing: 16

    Area { id: below; sums: "2–6"; glow: "#4f9dff" }
    Area { id: seven; sums: "7"; glow: Theme.chips }
    Area { id: above; sums: "8–12"; glow: "#ff7a88" }
}
