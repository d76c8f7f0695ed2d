import QtQuick
import Quellmoor

// Toggles that choose an action before the turn has come.
Row {
    id: panel

    readonly property alias checkFold: checkFold
    readonly property alias check: check
    readonly property alias call: call
    readonly property alias allIn: allIn
    readonly property alias fold: fold

    component Choice: ToggleBase {
        id: choice

        property alias textKey: caption.textKey

        width: 240
        height: 104
        group: parent
        action: "preselect"

        Panel {
            anchors.fill: parent
            color: choice.pressed ? Theme.line : choice.isOn ? Theme.raised : Theme.panel
            border.color: choice.isOn ? Theme.good : Theme.line
        }
        Rectangle {
            x: 16; y: 32; width: 40; height: 40
            radius: 10
            color: choice.isOn ? Theme.go : Theme.night
            border { width: 3; color: choice.isOn ? Theme.good : Theme.quietText }

            Picture { anchors { fill: parent; margins: 8 } visible: choice.isOn; sprite: "Icons/check" }
        }
        Label { id: caption; anchors { fill: parent; leftMargin: 64; rightMargin: 12 } size: 28 }
    }

    anchors { right: parent.right; rightMargin: 24; bottom: parent.bottom; bottomMargin: 24 }
    visible: false
    spacing: 14

    Choice { id: checkFold; textKey: "pre_check_fold" }
    Choice { id: check; textKey: "check" }
    Choice { id: call; textKey: "pre_call_any" }
    Choice { id: fold; textKey: "fold" }
    Choice { id: allIn; textKey: "allin" }
}
