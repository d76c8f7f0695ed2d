import QtQuick
import Quellmoor

// A track with a chip for a handle.
SliderBase {
    id: slider

    readonly property real travel: (vertical ? height : width) - 2 * inset
    readonly property alias handle: handle

    inset: handle.width / 2
    implicitWidth: vertical ? 96 : 720
    implicitHeight: vertical ? 480 : 96

    Rectangle {
        anchors.centerIn: parent
        width: slider.travel + height
        height: 18
        rotation: slider.vertical ? -90 : 0
        radius: height / 2
        color: Theme.line

        Rectangle {
            width: slider.fraction * slider.travel + height
            height: parent.height
            radius: parent.radius
            color: slider.interactable ? Theme.chips : Theme.quietText
        }
    }
    Picture {
        id: handle
        x: slider.vertical ? (slider.width - width) / 2 : slider.fraction * slider.travel
        y: slider.vertical ? (1 - slider.fraction) * slider.travel : (slider.height - height) / 2
        width: 76
        height: 76
        scale: slider.pressed ? 1.15 : 1
        sprite: "Icons/chip"
        color: slider.interactable ? "white" : "grey"
    }
}
