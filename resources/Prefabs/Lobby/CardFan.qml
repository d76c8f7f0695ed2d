import QtQuick
import Quellmoor

// A hand of cards, fanned out and as high as this item.
Item {
    id: fan

    // Paths under "Cards/", such as "3/a".
    property var cards: []
    // From one card to the next: the step as a share of a card's width, and the turn in degrees.
    property real spread: 0.6
    property real turn: 9

    Repeater {
        model: fan.cards

        Picture {
            required property int index
            required property string modelData
            readonly property real place: index - (fan.cards.length - 1) / 2

            x: (fan.width - width) / 2 + place * width * fan.spread
            y: place * place * fan.turn * height / 420
            width: height * 5 / 7
            height: fan.height
            rotation: place * fan.turn
            antialiasing: true
            sprite: "Cards/" + modelData
        }
    }
}
