import QtQuick
import Quellmoor

// A line of text on a dark lozenge that fits it.
Label {
    id: label

    property color tone: "#cc070b18"
    property color outline: "transparent"
    property real padding: 22

    height: size + 22

    Rectangle {
        z: -1
        anchors { fill: parent; leftMargin: -label.padding; rightMargin: -label.padding }
        visible: label.text !== ""
        // Hidden, it squares its corners: the software renderer keeps a picture of round ones.
        radius: visible ? height / 2 : 0
        color: label.tone
        border { width: 2; color: label.outline }
    }
}
