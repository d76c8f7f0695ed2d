import QtQuick
import Quellmoor

// The local player's turn: the action buttons, the raise slider and the pot-size bets.
Item {
    readonly property alias fold: fold
    readonly property alias check: check
    readonly property alias call: call
    readonly property alias raise: raise
    readonly property alias allIn: allIn
    readonly property alias hint: hint
    readonly property alias raisePanel: raisePanel
    readonly property alias slider: slider
    readonly property alias maxText: maxText
    readonly property alias amountText: amountText
    readonly property alias bubble: bubble
    readonly property alias allInGlow: glow
    readonly property alias quickAllIn: quickAllIn
    readonly property alias quickPot: quickPot
    readonly property alias quickHalf: quickHalf
    readonly property alias quickTriple: quickTriple

    component Action: Button { width: 240; height: 116 }
    component QuickBet: Button { width: 132; height: 104; size: 34; tone: Theme.neutral; padding: 6 }

    anchors.fill: parent
    visible: false

    Pill {
        id: hint
        anchors { right: buttons.right; rightMargin: 146; bottom: buttons.top; bottomMargin: 8 }
        height: 40
        size: 26
    }
    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: 24; bottom: parent.bottom; bottomMargin: 20 }
        spacing: 14

        Action { id: fold; tone: Theme.stop; textKey: "fold"; calls: "Click_Me_Fold" }
        Action { id: check; textKey: "check"; calls: "Click_Me_Check" }
        Action { id: call; calls: "Click_Me_Call" }
        Action { id: raise; tone: Theme.bet; calls: "Click_Me_Raise" }
        Action { id: allIn; tone: Theme.bet; calls: "Click_Me_AllIn" }
    }
    Item {
        id: raisePanel
        anchors.fill: parent

        Row {
            x: buttons.x - width - 20
            y: buttons.y + 12
            spacing: 6

            QuickBet { id: quickTriple; calls: "Click_Me_ThreeTimeBet" }
            QuickBet { id: quickHalf; calls: "Click_Me_HalfTablePot" }
            QuickBet { id: quickPot; calls: "Click_Me_FullTablePot" }
            QuickBet { id: quickAllIn; calls: "Click_Me_AllIn" }
        }
        Rectangle {
            x: parent.width - width - 24
            y: buttons.y - height - 14
            width: 104
            height: 520
            radius: 44
            color: Theme.panel
            border { width: 2; color: glow.visible ? "#ff7a2e" : Theme.line }

            Picture {
                id: glow
                x: -18; y: 20; width: 140; height: 140
                visible: false
                sprite: "Table/glow"
                color: "#ff7a2e"
            }
            Label { id: maxText; x: 8; y: 18; width: 88; size: Theme.smallSize; color: Theme.quietText }
            Slider {
                id: slider
                x: 4; y: 52
                height: 412
                vertical: true
                wholeNumbers: true
                calls: "RaiseSliderTextOnValuesChanged"
            }
            Label { id: amountText; x: 8; y: 470; width: 88; size: Theme.smallSize; color: Theme.chips }
            Pill {
                id: bubble
                x: -4; y: -62
                width: 112
                padding: 12
                tone: Theme.chips
                color: Theme.darkText
                weight: Font.Bold
            }
        }
    }
}
