import QtQuick
import Quellmoor

// The big soft button. `tone` is one of the Theme's button colours.
ButtonBase {
    id: button

    property color tone: Theme.go
    property string icon
    property real padding: 18
    property alias text: caption.text
    property alias markup: caption.markup
    property alias textKey: caption.textKey
    property alias sprites: caption.sprites
    property alias size: caption.size

    readonly property color fill: !interactable ? Theme.disabled
                                                : pressed ? Qt.darker(tone, 1.15) : tone

    label: caption
    implicitWidth: 360
    implicitHeight: 108

    Rectangle {
        anchors { fill: parent; topMargin: 8 }
        radius: face.radius
        color: Qt.darker(button.fill, 1.8)
    }
    Rectangle {
        id: face
        y: button.pressed ? 6 : 0
        width: parent.width
        height: parent.height - 8
        // Hidden, it squares its corners: the software renderer keeps a picture of round ones.
        radius: visible ? Math.min(Theme.radius, height / 3) : 0
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(button.fill, 1.12) }
            GradientStop { position: 1; color: Qt.darker(button.fill, 1.1) }
        }

        Row {
            anchors.centerIn: parent
            spacing: 16

            Picture {
                id: picture
                anchors.verticalCenter: parent.verticalCenter
                visible: button.icon !== ""
                width: face.height * 0.55
                height: width
                sprite: button.icon
                opacity: button.interactable ? 1 : 0.5
            }
            Label {
                id: caption
                width: Math.min(implicitWidth,
                                face.width - 2 * button.padding - (picture.visible ? picture.width + 16 : 0))
                height: face.height
                size: Theme.headingSize
                weight: Font.Bold
                color: button.interactable ? Theme.textOn(button.tone) : Theme.quietText
            }
        }
    }
}
