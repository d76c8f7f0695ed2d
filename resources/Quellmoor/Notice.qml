import QtQuick
import Quellmoor

// A popup's frame around a picture, a few lines of text and a row of buttons, which it holds.
PopupFrame {
    default property alias buttons: row.data
    property alias icon: picture.sprite
    property alias bodyKey: body.textKey
    readonly property alias body: body

    closable: false

    content: [
        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 140
        },
        Label {
            id: body
            anchors { top: picture.bottom; bottom: row.top; margins: Theme.gap }
            width: parent.width
            size: Theme.bodySize + 2
            weight: Font.Medium
            wrap: true
            shrink: true
        },
        Row {
            id: row
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin
        }
    ]
}
