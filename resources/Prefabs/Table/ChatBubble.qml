import QtQuick
import Quellmoor

// Stands above a seat. Its tail is at the left or the right end.
Rectangle {
    id: bubble

    property bool tailAtLeft
    readonly property alias label: words

    x: tailAtLeft ? -75 : 75 - width
    visible: false
    width: 370
    height: 108
    // Hidden, it squares its corners: the software renderer keeps a picture of round ones.
    radius: visible ? 30 : 0
    color: Theme.text

    Rectangle {
        x: (bubble.tailAtLeft ? 75 : bubble.width - 75) - width / 2
        y: bubble.height - 16
        width: 26
        height: 26
        rotation: 45
        antialiasing: true
        color: bubble.color
    }
    Label {
        id: words
        anchors { fill: parent; margins: 8; leftMargin: 18; rightMargin: 18 }
        size: 28
        color: Theme.night
        wrap: true
        shrink: true
    }
}
