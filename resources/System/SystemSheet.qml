import QtQuick
import Quellmoor

// What alerts and sandboxes share. It holds their buttons.
SystemDialog {
    id: dialog

    default property alias buttons: row.data
    property alias note: note.text

    anchors.fill: parent

    data: PopupFrame {
        panelWidth: 1120
        panelHeight: 600
        title.text: dialog.title
        closable: false

        Label {
            anchors { top: parent.top; bottom: note.top; bottomMargin: Theme.gap }
            width: parent.width
            text: dialog.message
            size: Theme.headingSize
            wrap: true
            shrink: true
        }
        Label {
            id: note
            anchors { bottom: row.top; bottomMargin: Theme.margin }
            width: parent.width
            color: Theme.chips
            size: Theme.smallSize + 4
        }
        Row {
            id: row
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap
        }
    }
}
