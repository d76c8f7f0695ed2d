import QtQuick
import Quellmoor
import "../Prefabs/Table"

// The replay of one past hand, on the live table's felt and seats.
TableActivityLogger {
    anchors.fill: parent
    felt: table

    Felt { id: table }

    IconButton { x: 28; y: 24; objectName: "backToMenu"; icon: "Icons/close"; calls: "BackToMenu" }
    Pill {
        x: 152; y: 42
        textKey: "history_replay_title"
        weight: Font.Bold
    }
}
