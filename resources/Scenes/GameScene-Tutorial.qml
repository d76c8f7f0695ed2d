import QtQuick
import Quellmoor
import "../Prefabs/Table"

// The lesson hand: the live table's felt, seats, cards and action panel, driven by a script.
Tutorial_TableManager {
    id: lesson

    anchors.fill: parent
    tutorial: stages; felt: table
    nextBtn: next; popup: bubble; popupText: speech
    handPopup: chartPanel; cardHolders: chart.children
    potGO: pot; communityCards: board.children
    turnPanel: actions; turnPanel_Hint: actions.hint
    foldBtn: actions.fold; checkBtn: actions.check; callBtn: actions.call
    betBtn: actions.raise; allinBtn: actions.allIn
    raiseSlider: actions.raisePanel; raiseSliderSlider: actions.slider
    rsTopText: actions.maxText; rsPopupText: actions.bubble; rsButtonText: actions.amountText

    // Each stage's text, typed into the bubble; the player's own actions move the lesson on.
    component Say: Cue { calls: "UpdateText" }

    StageOverlay {
        id: stages
        startsByItself: true

        Stage { name: "welcome"; Say { args: ["tutorial_welcome"] } }
        Stage {
            name: "robots"
            Cue { calls: "InstantiateNonLocalPlayer" }
            Say { args: ["tutorial_robots"] }
        }
        Stage {
            name: "player"
            Cue { calls: "InstantiateLocalPlayer" }
            Say { args: ["tutorial_player"] }
        }
        Stage {
            name: "dealer"
            Cue { calls: "DealerPlayer" }
            Say { args: ["tutorial_dealer_button"] }
        }
        Stage {
            name: "blinds"
            Cue { calls: "UpdateSmallBlindAndBigBlind" }
            Say { args: ["tutorial_blinds"] }
        }
        Stage {
            name: "deal"
            Cue { calls: "DistributeCards" }
            Say { args: ["tutorial_hole_cards"] }
        }
        Stage { name: "goal"; Say { args: ["tutorial_goal"] } }
        Stage {
            name: "letscall"
            Say { args: ["tutorial_call"] }
            Cue { calls: "OpenTurnpanelForCardDealt" }
        }
        Stage {
            name: "preflop"
            Cue { calls: "CallNonLocalPlayer"; args: [0] }
            Say { time: 4.6; args: ["tutorial_others_call"] }
        }
        Stage {
            name: "flop"
            Cue { calls: "CommunityCards"; args: [3] }
            Say { args: ["tutorial_flop"] }
        }
        Stage {
            name: "checklocalturn"
            Say { args: ["tutorial_check"] }
            Cue { calls: "OpenCheckOption" }
        }
        Stage {
            name: "flopchecks"
            Cue { calls: "CheckNonlocalPlayer"; args: [0] }
            Say { time: 4.2; args: ["tutorial_others_check"] }
        }
        Stage {
            name: "turn"
            Cue { calls: "CommunityCards"; args: [4] }
            Say { args: ["tutorial_turn"] }
        }
        Stage {
            name: "raise"
            Cue { calls: "CallNonlocalPlayer" }
            Say { time: 3.2; args: ["tutorial_raise_fold"] }
        }
        Stage {
            name: "openraise"
            Say { args: ["tutorial_call_raise"] }
            Cue { calls: "OpenRaisePanel" }
        }
        Stage {
            name: "river"
            Cue { calls: "CommunityCards"; args: [5] }
            Say { args: ["tutorial_river"] }
        }
        Stage {
            name: "allin"
            Say { args: ["tutorial_allin"] }
            Cue { calls: "OpenAllInOptionLocalPlayer" }
        }
        Stage {
            name: "opponentallin"
            Cue { calls: "AllIn"; args: [0] }
            Say { time: 1.2; args: ["tutorial_opponent_allin"] }
        }
        Stage {
            name: "showdown"
            Cue { calls: "CommunityCardsLast"; args: [5] }
            Say { args: ["tutorial_showdown"] }
        }
        Stage {
            name: "chart"
            Cue { calls: "OpenHandPopup" }
            Say { args: ["tutorial_chart"] }
        }
        Stage {
            name: "flushrow"
            Cue { calls: "OpenCardHandPanel"; args: [4] }
            Say { args: ["tutorial_flush"] }
        }
        Stage {
            name: "win"
            Cue { calls: "CloseHandPopup" }
            Cue { calls: "Winner" }
            Cue { time: 3; calls: "MovePotPanelTowardsPlayer" }
            Say { time: 2; args: ["tutorial_win"] }
        }
        Stage { name: "ready"; Say { args: ["tutorial_ready"] } }
        Stage { name: "leave"; Cue { calls: "ExitToMainMenu" } }
    }

    Felt { id: table }

    // Over the felt, in its units.
    Item {
        anchors.centerIn: parent
        width: table.stage.width
        height: table.stage.height

        Pill {
            id: pot
            x: 1004; y: 304
            visible: false
            width: Math.min(implicitWidth, 128)
            padding: 16
            size: 34
            weight: Font.Bold
            color: Theme.chips
        }
        // The flop, the turn and the river: a jack, three clubs and a seven.
        CardRow {
            id: board
            x: 626; y: 400
            room: 668

            Card { cardNumber: 27; visible: false }
            Card { cardNumber: 41; visible: false }
            Card { cardNumber: 36; visible: false }
            Card { cardNumber: 55; visible: false }
            Card { cardNumber: 34; visible: false }
        }
    }

    ActionPanel { id: actions }
    Binding { target: actions.quickTriple.parent; property: "visible"; value: false }

    Panel {
        id: bubble
        z: 2
        visible: false
        // Left of the shared cards, where the lesson seats nobody.
        x: Theme.margin
        y: 130
        width: 560
        height: 400
        color: Theme.text
        border.color: Theme.chips

        Label {
            id: speech
            anchors { fill: parent; margins: 32 }
            wrap: true
            color: Theme.darkText
            size: 28
        }
    }
    Button {
        id: next
        z: 2
        objectName: "lessonNext"
        x: bubble.x + bubble.width - width
        y: bubble.y + bubble.height + 24
        implicitWidth: 280
        visible: false
        textKey: "next"
        calls: "AssignNextBtn"
    }
    Button {
        z: 2
        objectName: "lessonSkip"
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 24 }
        implicitWidth: 260
        tone: Theme.neutral
        textKey: "skip"
        calls: "Skip"
    }

    Item {
        id: chartPanel
        z: 1
        visible: false
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.dim; opacity: 0.85 }
        Blocker {}
        HandChart {
            id: chart
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            columnSpacing: 14
            scale: 0.75
            transformOrigin: Item.Right
        }
    }
}
