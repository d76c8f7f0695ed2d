import QtQuick
import Quellmoor

ToggleBase {
    id: toggle

    implicitWidth: 128
    implicitHeight: 68
    opacity: interactable ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: toggle.isOn ? Theme.go : Theme.night
        border { width: 3; color: toggle.isOn ? Theme.good : Theme.line }

        Rectangle {
            x: toggle.isOn ? parent.width - width - 8 : 8
            y: 8
            width: height + (toggle.pressed ? 12 : 0)
            height: parent.height - 16
            radius: height / 2
            color: toggle.isOn ? Theme.text : Theme.quietText
        }
    }
}
