import QtQuick
import Quellmoor

// The night-blue room behind every scene. Its gradient is as smooth drawn small and stretched,
// and a screenful of pixels would weigh megabytes.
Picture {
    anchors.fill: parent
    sprite: "System/room"
    stretch: true
    sharpUpTo: 0.25
}
