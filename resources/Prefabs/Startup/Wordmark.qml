import QtQuick
import Quellmoor

Column {
    width: 800
    spacing: 8

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 340
        height: 340
        sprite: "Icons/logo"
    }
    Label { width: parent.width; text: "Quellmoor"; size: 124; weight: Font.ExtraBold }
    Label { width: parent.width; textKey: "tagline"; size: Theme.headingSize; color: Theme.chips }
}
