import QtQuick
import Quellmoor

// One entry of a list of things to open: a picture, a line of text and an arrow.
TapArea {
    property alias icon: picture.sprite
    property alias textKey: caption.textKey

    label: caption
    width: parent.width
    height: 104

    Panel { anchors.fill: parent }
    Picture { id: picture; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60 }
    Label {
        id: caption
        anchors { fill: parent; leftMargin: 108; rightMargin: 72 }
        align: Text.AlignLeft
    }
    Picture {
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 32
        height: 32
        sprite: "Icons/next"
        color: Theme.quietText
    }
}
