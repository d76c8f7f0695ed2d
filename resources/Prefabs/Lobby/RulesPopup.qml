import QtQuick
import Quellmoor

// How a game is played: a picture on felt, and beside it the `Rule`s that this holds.
HoldemInfoPopup {
    id: popup

    default property alias rules: list.data
    property alias titleKey: frame.titleKey
    property alias icon: picture.sprite
    // An example: the player's own cards, and the shared ones.
    property alias hand: hand.cards
    property alias board: board.cards
    property alias exampleKey: example.textKey

    anchors.fill: parent

    PopupFrame {
        id: frame
        panelWidth: 1700
        panelHeight: 940

        Rectangle {
            id: felt
            width: 560
            height: parent.height
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.felt }
                GradientStop { position: 1; color: Theme.feltEdge }
            }

            Picture { id: picture; x: 130; y: 130; width: 300; height: 300 }
            CardFan { id: board; y: 70; width: parent.width; height: 136; spread: 1.06; turn: 0 }
            CardFan { id: hand; y: 270; width: parent.width; height: 210 }
            Label {
                id: example
                anchors { fill: parent; margins: Theme.margin; topMargin: 530 }
                wrap: true
                shrink: true
            }
        }
        Column {
            id: list
            anchors { fill: parent; leftMargin: felt.width + 40 }
            spacing: 16
        }
    }
}
