import QtQuick
import Quellmoor

// The night-blue room behind every scene.
Picture {
    anchors.fill: parent
    sprite: "System/room"
    stretch: true
}
