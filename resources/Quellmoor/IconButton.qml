import QtQuick
import Quellmoor

// A round button with a picture, and a caption below it if one is given.
ButtonBase {
    id: button

    property alias icon: picture.sprite
    property real iconScale: icon.startsWith("emoji:") ? 0.62 : 0.48
    property color tone: Theme.raised
    property alias textKey: caption.textKey
    property alias captionWidth: caption.width

    label: caption
    implicitWidth: 104
    implicitHeight: width

    Rectangle {
        anchors.fill: parent
        // Hidden, it squares its corners: the software renderer keeps a picture of round ones.
        radius: visible ? width / 2 : 0
        scale: button.pressed ? 0.92 : 1
        opacity: button.interactable ? 1 : 0.45
        color: button.pressed ? Qt.lighter(button.tone, 1.3) : button.tone
        border { width: 2; color: Qt.lighter(button.tone, 1.5) }

        Picture {
            id: picture
            anchors.centerIn: parent
            width: button.width * button.iconScale
            height: width
        }
    }
    Label {
        id: caption
        anchors { top: parent.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
        visible: text !== ""
        width: 184
        size: Theme.smallSize + 2
    }
}
