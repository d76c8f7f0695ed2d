import QtQuick
import Quellmoor

// A slider that only shows its value.
SliderBase {
    id: bar

    property color color: Theme.progress
    property color trackColor: Theme.raised

    enabled: false
    implicitWidth: 400
    implicitHeight: 20

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: bar.trackColor

        Rectangle {
            visible: bar.fraction > 0
            width: Math.max(parent.width * bar.fraction, height)
            height: parent.height
            radius: parent.radius
            color: bar.color
        }
    }
}
