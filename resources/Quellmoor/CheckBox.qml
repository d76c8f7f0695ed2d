import QtQuick
import Quellmoor

ToggleBase {
    id: toggle

    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias size: caption.size

    label: caption
    implicitWidth: 400
    implicitHeight: 96
    opacity: interactable ? 1 : 0.5

    Rectangle {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        radius: 14
        scale: toggle.pressed ? 0.88 : 1
        color: toggle.isOn ? Theme.go : Theme.night
        border { width: 3; color: toggle.isOn ? Theme.good : Theme.quietText }

        Picture { anchors { fill: parent; margins: 10 } visible: toggle.isOn; sprite: "Icons/check" }
    }
    Label {
        id: caption
        anchors { fill: parent; leftMargin: box.width + 18 }
        align: Text.AlignLeft
    }
}
