import QtQuick
import Quellmoor

ScrollListBase {
    id: list

    // Shown while there are no rows.
    property alias emptyKey: empty.textKey

    flickable: view
    onHeightChanged: arrangeRows()
    onWidthChanged: arrangeRows()

    ScrollView {
        id: view
        anchors { fill: parent; rightMargin: -18 }
        onContentYChanged: list.arrangeRows()
    }
    Label {
        id: empty
        anchors { fill: parent; margins: Theme.margin }
        visible: list.count === 0
        wrap: true
        color: Theme.quietText
    }
}
