import QtQuick

// Keeps taps and the wheel from whatever lies below it.
MouseArea {
    anchors.fill: parent
    onWheel: (wheel) => wheel.accepted = true
}
