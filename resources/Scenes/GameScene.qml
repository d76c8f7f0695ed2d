import QtQuick
import Quellmoor
import "../Prefabs/Table"
import "../Prefabs/Social"

// The live table. The three components are nested, so that every control can reach each of them.
TableManager {
    id: manager
    anchors.fill: parent
    chatPanelTemplate: ChatPanel {}
    networkController: network; elements: widgets; felt: table; tableDetails: strip; exitPanel: menu
    levelPanelSlider: experience; levelText: experience.level; levelImage: experience.icon
    inAppBtn: shop; chatBtn: chat; dealerTipBtn: tip

    playPanel: actions; turnHintGO: actions.hint; turnHintText: actions.hint
    foldButton: actions.fold; checkButton: actions.check; callButton: actions.call
    raiseButton: actions.raise; all_inButton: actions.allIn
    extraButtons_AllinButton: actions.quickAllIn; extraButtons_FullPotButton: actions.quickPot
    extraButtons_HalfPotButton: actions.quickHalf; extraButtons_BetPotButton: actions.quickTriple
    nonplayPanel: ahead; checkFoldToggle: ahead.checkFold; checkToggle: ahead.check
    callToggle: ahead.call; allinToggle: ahead.allIn; foldToggle: ahead.fold

    nextBlindGO: blinds; currentBlindText: blinds.current
    nextBlindText: blinds.next; nextBlindTimerText: blinds.timer

    lucky7Panel: diceControls.betButtons; lucky7Board: diceControls

    beforeBetPanel: blackjack.beforeBet; afterBetPanel: blackjack.afterBet; insurancePanel: blackjack.insurance
    minBetBlackjackButton: blackjack.min; maxBetBlackjackButton: blackjack.max
    repeatBetBlackjackButton: blackjack.repeat; standBetBlackjackButton: blackjack.stand
    hitBetBlackjackButton: blackjack.hit; doubleBetBlackjackButton: blackjack.doubleDown
    splitBetBlackjackButton: blackjack.split
    yesInsuranceBlackjackButton: blackjack.yes; noInsuranceBlackjackButton: blackjack.no

    TableUIElements {
        id: widgets
        anchors.fill: parent
        popupParent: overTable; cardTestPanel: CardTestPanel {}
        tableNameGO: title; tableTypeText: gameName; blindsOnTableText: stakes; viewersText: viewers
        waitingText: waiting; gameStartText: starting
        privateCodePanel: invitation; privateCodeText: invitation.code
        potGO: pot; potText: pot; potMarkerTemplate: PotMarker {}
        winningHandGO: winningHand; hintCardTemplate: HintCard {}
        strengthBar: strength; cardStrengthSlider: strength.slider
        cardStrengthText: strength.percent; handTypeText: strength.handName
        raisePanel: actions.raisePanel; raiseSlider: actions.slider; raiseSliderText: actions.amountText
        raiseTextOnPanel: actions.bubble; raiseTextOnPanelText: actions.bubble
        raiseMaxText: actions.maxText; allInParticleGO: actions.allInGlow

        luckySevenABSPanel: areas; hint_lucky7: diceControls.timerLine
        multiplierTexts: [areas.below.multiplier, areas.seven.multiplier, areas.above.multiplier]
        betTransforms: [areas.above.chips, areas.below.chips, areas.seven.chips]

        dealerBlackjackTotalText: dealerTotal

        selectedVariationGO: variation

        giftsPanel: giftPanel
        dealerTipMessageGO: thanks; dealerTipMessageText: thanks
        heart_Dealer_TipObj: Picture { width: 56; height: 56; sprite: "Icons/heart" }
        heartPosTransform: thanks.heartStart

        NetworkController {
            id: network
            anchors.fill: parent

            Felt { id: table; onCloth: Lucky7Areas { id: areas } }

            // Over the felt, in its units.
            Item {
                anchors.centerIn: parent
                width: table.stage.width
                height: table.stage.height

                TapArea {
                    id: tip
                    x: 915; y: 196; width: 90; height: 44
                    visible: false
                    action: "dealertip"

                    Pill {
                        anchors.centerIn: parent
                        outline: "#dca93c"
                        textKey: "dealer_tip_button"
                        size: Theme.smallSize
                        color: Theme.chips
                    }
                }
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
                Pill { id: starting; x: 960 - width / 2; y: 304; size: 30 }
                Pill { id: variation; x: 960 - width / 2; y: 246; height: 40; visible: false; size: 26 }
                Item { id: winningHand; x: 960; y: 642; visible: false }
                Row {
                    x: 960 - width / 2; y: 296
                    visible: dealerTotal.text !== ""
                    spacing: 36

                    Label { anchors.verticalCenter: parent.verticalCenter; textKey: "blackjack_dealer"; size: 26; color: Theme.quietText }
                    Pill { id: dealerTotal; size: 34; weight: Font.Bold }
                }
                Pill {
                    id: thanks
                    readonly property Item heartStart: heartStart
                    x: 1052; y: 92
                    visible: false
                    size: 26
                    sprites: ["Icons/heart"]

                    Item { id: heartStart; x: -98; y: 60 }
                }
            }

            // The top edge.
            IconButton { x: 28; y: 24; icon: "Icons/menu"; action: "open"; target: menu; objectName: "menu" }
            Row {
                id: title
                x: 152; y: 26
                spacing: 14

                Label { id: gameName; weight: Font.Bold }
                Label { id: stakes; weight: Font.Bold; color: Theme.chips }
            }
            StatusStrip { id: strip; x: 152; y: 68 }
            BlindPanel { id: blinds; x: 28; y: 140 }
            PrivateCodePanel { id: invitation; x: 28; y: 140 }
            Label {
                id: viewers
                x: experience.x - width - 90; y: 46
                size: 28
                color: Theme.quietText
                sprites: ["Table/eye"]
            }
            LevelPanel { id: experience; x: parent.width - width - 160; y: 54 }
            IconButton {
                id: shop
                x: parent.width - width - 28; y: 24
                visible: false
                icon: "emoji:🛒"
                calls: "Click_Me_OpenInAppData"
            }

            // The bottom edge.
            IconButton { id: chat; objectName: "chat"; x: 28; y: parent.height - 128; visible: false; icon: "emoji:💬"; calls: "OpenChat"; target: manager }
            StrengthBar { id: strength; x: 152; y: parent.height - 124 }
            Pill {
                id: waiting
                anchors { right: parent.right; rightMargin: 60; bottom: parent.bottom; bottomMargin: 44 }
                visible: false
                height: 68
                padding: 32
                outline: Theme.line
            }
            PreActionPanel { id: ahead }
            ActionPanel { id: actions }
            BlackjackPanel { id: blackjack }
            Lucky7Board {
                id: diceControls
                atDiceTable: table.isDiceTable
                betPotTexts: [areas.below.total, areas.above.total, areas.seven.total]
                win_highlight_Lucky7: [areas.below.highlight, areas.seven.highlight, areas.above.highlight]
            }

            Item { id: overTable; anchors.fill: parent }

            // Panels, each above those before it.
            TableMenu { id: menu }
            // Friends, shown over the table when a free seat's invite is tapped.
            FriendsPanel {}
            FriendRequestPrompt {}
            GiftPanel { id: giftPanel }
        }
    }
}
