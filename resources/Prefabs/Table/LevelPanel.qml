import QtQuick
import Quellmoor

// The local player's level and the way to the next one.
Bar {
    readonly property alias level: level
    readonly property alias icon: icon

    visible: false
    width: 170
    height: 20

    Picture { id: icon; x: -60; y: -26; width: 72; height: 72 }
    Label { id: level; anchors.centerIn: icon; width: 44; size: 26; weight: Font.Bold }
}
