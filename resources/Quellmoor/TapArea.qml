import QtQuick
import Quellmoor

// Makes a button of whatever it holds.
ButtonBase {
    id: button

    default property alias content: face.data

    Item {
        id: face
        anchors.fill: parent
        scale: button.pressed ? 0.96 : 1
        opacity: button.interactable ? 1 : 0.55
    }
}
