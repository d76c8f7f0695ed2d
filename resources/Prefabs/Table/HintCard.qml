import QtQuick
import Quellmoor

// Stands in the board's next place and names the cards that would make a better hand.
Card {
    id: card

    possibleCard: view
    possibleHintText: hand
    possibleCardParent: needed
    possibleCardTemplate: Rectangle {
        width: 48
        height: 66
        radius: 7
        color: Theme.text

        Label {
            anchors.fill: parent
            size: 26
            weight: Font.Bold
            lineHeight: 0.9
            color: Theme.night
            sprites: ["Cards/diamond", "Cards/club", "Cards/heart", "Cards/spade"]
        }
    }

    Rectangle {
        id: view
        anchors.fill: parent
        radius: 12
        color: "#9906281d"
        border { width: 2; color: Theme.good }

        Label {
            id: hand
            x: 4; y: 6
            width: parent.width - 8
            height: 70
            size: Theme.smallSize
            wrap: true
            shrink: true
        }
        Row {
            id: needed
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            spacing: 4
            scale: Math.min(1, (card.width - 8) / Math.max(width, 1))
        }
    }
}
