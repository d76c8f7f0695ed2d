import QtQuick
import Quellmoor

// The local player's turn at blackjack: the bet, then the play, and the dealer's offer of insurance.
Item {
    readonly property alias beforeBet: beforeBet
    readonly property alias afterBet: afterBet
    readonly property alias insurance: insurance
    readonly property alias min: min
    readonly property alias max: max
    readonly property alias repeat: repeat
    readonly property alias stand: stand
    readonly property alias hit: hit
    readonly property alias doubleDown: doubleDown
    readonly property alias split: split
    readonly property alias yes: yes
    readonly property alias no: no

    component Action: Button { width: 240; height: 116 }
    component Choices: Row {
        anchors { right: parent.right; rightMargin: 24; bottom: parent.bottom; bottomMargin: 20 }
        spacing: 14
        visible: false
    }

    anchors.fill: parent

    Choices {
        id: beforeBet

        Action { id: repeat; tone: Theme.neutral; text: "Repeat"; calls: "BetBlackjack_Repeat" }
        Action { id: min; calls: "BetBlackjack_Min" }
        Action { id: max; tone: Theme.bet; calls: "BetBlackjack_Max" }
    }
    Choices {
        id: afterBet

        Action { id: split; tone: Theme.info; textKey: "blackjack_split"; calls: "SplitBlackjack" }
        Action { id: doubleDown; tone: Theme.bet; text: "Double"; calls: "DoubleBlackjack" }
        Action { id: hit; textKey: "blackjack_hit"; calls: "HitBlackjack" }
        Action { id: stand; tone: Theme.stop; textKey: "blackjack_stand"; calls: "StandBlackjack" }
    }
    Item {
        id: insurance
        anchors.fill: parent
        visible: false

        Pill {
            anchors { right: answers.right; rightMargin: 22; bottom: answers.top; bottomMargin: 8 }
            height: 40
            size: 26
            textKey: "blackjack_insurance_question"
        }
        Row {
            id: answers
            anchors { right: parent.right; rightMargin: 24; bottom: parent.bottom; bottomMargin: 20 }
            spacing: 14

            Action { id: no; tone: Theme.stop; textKey: "no"; calls: "NoInsuranceBlackjack" }
            Action { id: yes; textKey: "yes"; calls: "YesInsuranceBlackjack" }
        }
    }
}
