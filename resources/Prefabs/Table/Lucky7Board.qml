import QtQuick
import Quellmoor

// What the dice table adds to the felt: the dice and their history, the taps that bet on an area
// and the slider that sizes the bet.
Lucky7Board {
    id: board

    // Where the three areas of the felt lie, in its units.
    property bool atDiceTable
    property var areaCentres: [Qt.point(704, 490), Qt.point(960, 490), Qt.point(1216, 490)]
    readonly property alias betButtons: betButtons
    readonly property alias timerLine: timerLine

    component Die: Item {
        readonly property alias rolling: rolling
        width: 96; height: 96
        AnimateDice {
            id: rolling
            anchors.fill: parent
            diceImg: face
            changeRate: 0.07
            diceSprites: ["Table/Dice/roll_1", "Table/Dice/roll_2", "Table/Dice/roll_3",
                          "Table/Dice/roll_4", "Table/Dice/roll_5"]
            Picture { id: face; anchors.fill: parent; sprite: "Table/Dice/6" }
        }
    }
    component HistoryEntry: Rectangle {
        property color ink: Theme.text
        width: 48; height: 48
        radius: 24
        border { width: 3; color: "#ccffffff" }
        Label { anchors.fill: parent; size: 26; weight: Font.Black; color: parent.ink }
    }
    component AreaButton: TapArea {
        id: button
        property int area
        x: board.areaCentres[area].x - width / 2
        y: board.areaCentres[area].y - height / 2
        width: 240; height: 250

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: button.pressed ? "#33ffffff" : "transparent"
            border { width: 4; color: "white" }
            opacity: 0.35 + 0.45 * Math.abs(Math.sin(pulse.phase * Math.PI))
        }
    }

    anchors.fill: parent
    luckySevenSlider: slider; luckySevenSliderGO: sliderPanel
    luckySevenSliderText: bubble; luckySevenSliderText_extra: tapHint.amount
    luckySevenSliderText_Top: chipsText; luckySevenSliderText_Bottom: unitText
    hint_lucky_7_text: timerLine
    diceAnim: player; animationEvents: events
    diceImg: [first.rolling, second.rolling]
    diceSprites: ["Table/Dice/1", "Table/Dice/2", "Table/Dice/3", "Table/Dice/4", "Table/Dice/5", "Table/Dice/6"]
    diceSumText: sum
    lucky7_bets: [
        Component { HistoryEntry { color: "#2f6fdc" } },
        Component { HistoryEntry { color: Theme.chips; ink: Theme.darkText } },
        Component { HistoryEntry { color: "#d23b4b" } }
    ]
    lucky7_bets_Transform: history
    luckySevenStartPopup: Component {
        Pill {
            x: (parent.width - width) / 2; y: (parent.height - height) / 2
            height: 96
            padding: 48
            size: 52
            weight: Font.Black
            textKey: "betting_opened"
            tone: "#e61f1147"
            outline: Theme.chips
            color: Theme.chips
        }
    }

    // The felt's units.
    Item {
        id: stage
        anchors.centerIn: parent
        width: 1920; height: 1080
        visible: board.atDiceTable

        Pill { id: timerLine; x: 960 - width / 2; y: 244; visible: false }
        Row {
            id: history
            x: 960 - width / 2; y: 304
            spacing: 8
            layoutDirection: Qt.LeftToRight
        }

        Item {
            id: betButtons
            anchors.fill: parent
            visible: false

            // Drives the pulse of the outlines; it decides nothing.
            AnimationPlayer {
                id: pulse
                property real phase
                initial: "pulse"
                Clip { name: "pulse"; length: 1.4; loop: true; Track { target: pulse; property: "phase"; keys: [[0, 0], [1.4, 1]]; ease: Easing.Linear } }
            }
            AreaButton { area: 0; action: "below" }
            AreaButton { area: 1; action: "seven" }
            AreaButton { area: 2; action: "above" }
            Row {
                id: tapHint
                readonly property alias amount: amount
                x: 960 - width / 2; y: 628
                spacing: 44
                Pill { textKey: "tap_area_to_bet"; height: 44; size: 26; padding: 18 }
                Pill { id: amount; height: 44; size: 26; padding: 18; tone: Theme.chips; color: Theme.darkText; weight: Font.Black }
            }
        }

        AnimationEvents {
            id: events
            anchors.fill: parent

            Die { id: first; x: 1100; y: 130; scale: 0.5 }
            Die { id: second; x: 1150; y: 150; scale: 0.5 }
            Pill {
                id: sum
                x: 1246; y: 664
                opacity: 0
                height: 64
                padding: 20
                size: 40
                weight: Font.Black
                tone: Theme.chips
                color: Theme.darkText
            }

            AnimationPlayer {
                id: player
                initial: "rest"

                Clip {
                    name: "rest"
                    length: 0.01
                    Track { target: first; property: "x"; keys: [[0, 1100]] }
                    Track { target: first; property: "y"; keys: [[0, 130]] }
                    Track { target: first; property: "scale"; keys: [[0, 0.5]] }
                    Track { target: second; property: "x"; keys: [[0, 1150]] }
                    Track { target: second; property: "y"; keys: [[0, 150]] }
                    Track { target: second; property: "scale"; keys: [[0, 0.5]] }
                    Track { target: sum; property: "opacity"; keys: [[0, 0]] }
                }
                Clip {
                    name: "throw"
                    length: 1.6
                    Track { target: first; property: "x"; keys: [[0, 1100], [0.45, 1060], [0.8, 1025], [1.1, 1010]]; ease: Easing.OutQuad }
                    Track { target: first; property: "y"; keys: [[0, 130], [0.35, 540], [0.55, 500], [0.75, 640], [0.9, 612], [1.1, 646]]; ease: Easing.InOutSine }
                    Track { target: first; property: "rotation"; keys: [[0, 0], [1.1, 760]]; ease: Easing.OutCubic }
                    Track { target: first; property: "scale"; keys: [[0, 0.5], [0.35, 1.25], [0.7, 1.05], [1.1, 1]] }
                    Track { target: second; property: "x"; keys: [[0, 1150], [0.5, 1170], [0.85, 1135], [1.1, 1125]]; ease: Easing.OutQuad }
                    Track { target: second; property: "y"; keys: [[0, 150], [0.4, 580], [0.6, 540], [0.8, 660], [0.95, 634], [1.1, 652]]; ease: Easing.InOutSine }
                    Track { target: second; property: "rotation"; keys: [[0, 0], [1.1, -620]]; ease: Easing.OutCubic }
                    Track { target: second; property: "scale"; keys: [[0, 0.5], [0.4, 1.25], [0.75, 1.05], [1.1, 1]] }
                    Track { target: sum; property: "opacity"; keys: [[0, 0], [1.15, 0], [1.4, 1]] }
                    Track { target: sum; property: "scale"; keys: [[0, 0.4], [1.15, 0.4], [1.45, 1]]; ease: Easing.OutBack }
                    Cue { time: 0.3; calls: "Play_Dice_Roll" }
                    Cue { time: 1.15; calls: "Assign_Dice" }
                }
                Clip {
                    name: "reset"
                    length: 0.8
                    Track { target: first; property: "x"; keys: [[0, 1010], [0.8, 1100]] }
                    Track { target: first; property: "y"; keys: [[0, 646], [0.8, 130]] }
                    Track { target: first; property: "scale"; keys: [[0, 1], [0.8, 0.5]] }
                    Track { target: first; property: "rotation"; keys: [[0, 760], [0.8, 720]] }
                    Track { target: second; property: "x"; keys: [[0, 1125], [0.8, 1150]] }
                    Track { target: second; property: "y"; keys: [[0, 652], [0.8, 150]] }
                    Track { target: second; property: "scale"; keys: [[0, 1], [0.8, 0.5]] }
                    Track { target: second; property: "rotation"; keys: [[0, -620], [0.8, -720]] }
                    Track { target: sum; property: "opacity"; keys: [[0, 1], [0.3, 0]] }
                }
            }
        }
    }

    // The bet's size, beside the right edge.
    Rectangle {
        id: sliderPanel
        x: parent.width - width - 24
        y: parent.height - height - 150
        width: 150; height: 600
        visible: false
        radius: 48
        color: Theme.panel
        border { width: 2; color: Theme.line }

        Label { id: chipsText; x: 6; y: 22; width: 138; size: Theme.smallSize; color: Theme.chips; weight: Font.Bold }
        Slider {
            id: slider
            x: 27; y: 64
            height: 420
            vertical: true
            calls: "OnSliderChange_Lucky7"
        }
        Label { id: unitText; x: 6; y: 494; width: 138; size: Theme.smallSize; color: Theme.quietText }
        Pill {
            id: bubble
            x: (parent.width - width) / 2; y: 540
            width: Math.min(implicitWidth, 150)
            padding: 12
            height: 46
            size: 28
            tone: Theme.chips
            color: Theme.darkText
            weight: Font.Black
        }
    }
}
