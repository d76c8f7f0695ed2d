import QtQuick
import Quellmoor

// The name of a hand. Its first child is the plate that it gets at a showdown.
Item {
    property int rank

    width: 270
    height: 36

    Rectangle {
        id: plate
        anchors.fill: parent
        visible: false
        radius: height / 2
        color: Theme.panel
        border { width: 2; color: Theme.chips }
    }
    Label {
        anchors { fill: parent; leftMargin: plate.visible ? 16 : 0; rightMargin: anchors.leftMargin }
        textKey: "hand_rank_" + parent.rank
        align: plate.visible ? Text.AlignHCenter : Text.AlignLeft
        size: plate.visible ? 26 : 30
        weight: Font.Bold
        color: plate.visible ? Theme.chips : Theme.text
    }
}
