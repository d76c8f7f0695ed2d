import QtQuick
import Quellmoor

// The ten hands with an example each, strongest first.
Grid {
    id: chart

    component Hand: CardHolder {
        id: hand

        property var codes

        width: 760
        height: 136
        cards: examples.children

        Panel { anchors.fill: parent; radius: 20 }
        Label { x: 12; width: 52; height: parent.height; text: 10 - hand.handType; color: Theme.chips }
        Label {
            x: 70; width: 250; height: parent.height
            textKey: "hand_rank_" + hand.handType
            align: Text.AlignLeft
            wrap: true
            weight: Font.Bold
        }
        CardRow {
            id: examples
            x: 326; y: 13
            cardWidth: 78
            step: 85

            Card { cardNumber: hand.codes[0] }
            Card { cardNumber: hand.codes[1]; dimmed: hand.index < 2 }
            Card { cardNumber: hand.codes[2]; dimmed: hand.index < 3 }
            Card { cardNumber: hand.codes[3]; dimmed: hand.index < 4 }
            Card { cardNumber: hand.codes[4]; dimmed: hand.index < 5 }
        }
    }

    rows: 5
    flow: Grid.TopToBottom
    spacing: 14

    Hand { handType: 9; index: 5; codes: [62, 61, 60, 59, 58] }
    Hand { handType: 8; index: 5; codes: [41, 40, 39, 38, 37] }
    Hand { handType: 7; index: 4; codes: [76, 60, 44, 28, 69] }
    Hand { handType: 6; index: 5; codes: [77, 61, 29, 40, 56] }
    Hand { handType: 5; index: 5; codes: [30, 27, 24, 22, 18] }
    Hand { handType: 4; index: 5; codes: [74, 57, 40, 23, 70] }
    Hand { handType: 3; index: 3; codes: [71, 55, 39, 29, 66] }
    Hand { handType: 2; index: 4; codes: [59, 43, 68, 20, 57] }
    Hand { handType: 1; index: 2; codes: [78, 30, 42, 54, 67] }
    Hand { handType: 0; index: 1; codes: [45, 26, 72, 53, 34] }
}
