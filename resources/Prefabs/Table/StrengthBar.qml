import QtQuick
import Quellmoor

// How good the local player's hand is. A tap opens the list of hands above it.
StrengthBarPopupHandler {
    id: bar

    readonly property alias slider: slider
    readonly property alias percent: percent
    readonly property alias handName: handName

    width: 400
    height: 96
    visible: false
    handPanelGO: list
    handStrengthHintPopup: hint

    TapArea {
        anchors.fill: parent
        action: "open"

        Panel { anchors.fill: parent; radius: 22; color: Theme.panel }
        Label {
            anchors.fill: handName
            visible: handName.children.length === 0
            textKey: "strength_bar_title"
            align: Text.AlignLeft
            size: 26
            color: Theme.quietText
        }
        Item { id: handName; x: 22; y: 12; width: 270; height: 40 }
        Label { id: percent; x: 294; y: 12; width: 86; height: 40; align: Text.AlignRight; color: Theme.good }
        Bar { id: slider; x: 22; y: 62; width: 356; height: 16; maxValue: 100; color: Theme.good }
    }
    Panel {
        id: list
        y: -height - 12
        visible: false
        width: parent.width
        height: rows.height + 24
        color: Theme.panel

        Column {
            id: rows
            x: 12; y: 12

            Repeater {
                model: 10

                Rectangle {
                    required property int index
                    readonly property bool marked: bar.markedRank === 9 - index

                    width: 376
                    height: 46
                    radius: 18
                    color: marked ? Theme.go : "transparent"

                    Label {
                        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                        textKey: "hand_rank_" + (9 - parent.index)
                        align: Text.AlignLeft
                        size: 26
                        color: parent.marked ? Theme.text : Theme.quietText
                    }
                }
            }
        }
        ButtonBase { anchors.fill: parent; action: "open" }
    }
    TapArea {
        id: hint
        x: -128
        y: -height - 18
        visible: false
        width: 300
        height: 160
        action: "close-h"

        Rectangle { x: 200; y: 142; width: 26; height: 26; rotation: 45; color: Theme.info }
        Rectangle { anchors.fill: parent; radius: 24; color: Theme.info }
        Label {
            anchors { fill: parent; margins: 14; rightMargin: 40 }
            textKey: "strength_bar_hint"
            size: Theme.smallSize
            wrap: true
            shrink: true
        }
        Picture { x: 262; y: 14; width: 24; height: 24; sprite: "Icons/close" }
    }
}
