import QtQuick
import Quellmoor

// Cards side by side, closer together when there would be more of them than fit in `room`.
Row {
    property real cardWidth: 116
    property real step: cardWidth + 22
    property real room: Infinity
    // Degrees between two cards that lie one card's width apart.
    property real fan: 0
    readonly property int count: children.length

    spacing: Math.min(step, (room - cardWidth) / Math.max(count - 1, 1)) - cardWidth
}
