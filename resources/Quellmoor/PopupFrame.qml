import QtQuick
import Quellmoor

// Every popup's frame, title and close button, over a dimmed screen that takes no taps. What it
// holds goes into the area below the title.
Item {
    id: frame

    default property alias content: area.data
    property alias panelWidth: panel.width
    property alias panelHeight: panel.height
    property alias titleKey: title.textKey
    property alias closable: close.visible

    readonly property alias panel: panel
    readonly property alias title: title
    readonly property alias closeButton: close
    // The title's strip, for a popup that shows more there.
    readonly property alias header: header

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.dim }
    Blocker {}
    Rectangle {
        id: panel
        anchors.centerIn: parent
        width: 1040
        height: 680
        // Hidden, it squares its corners: the software renderer keeps a picture of round ones.
        radius: visible ? 40 : 0
        color: Theme.panel
        border { width: 3; color: Theme.line }

        Item {
            id: header
            width: parent.width
            height: 124

            Label {
                id: title
                anchors { fill: parent; leftMargin: 140; rightMargin: 140 }
                size: Theme.titleSize
                weight: Font.Bold
            }
            Rectangle {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: parent.width - 80
                height: 2
                color: Theme.line
            }
        }
        Item {
            id: area
            anchors { fill: parent; margins: 40; topMargin: header.height + Theme.margin }
        }
        IconButton {
            id: close
            anchors { right: parent.right; rightMargin: 28; verticalCenter: header.verticalCenter }
            width: 80
            icon: "Icons/close"
            action: "close"
        }
    }
}
