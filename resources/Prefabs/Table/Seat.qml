import QtQuick
import Quellmoor

// One seat. Its origin is the top of the name plate; the avatar grows upward from there.
PlayerController {
    id: seat

    // From the anchor: how far the bet marker stands to the side and below, and where the table's middle is.
    readonly property point bet: parent?.bet ?? Qt.point(190, -180)
    readonly property int inward: parent?.inward ?? 1
    readonly property real avatarHeight: frame.height * frame.scale - 14
    readonly property bool showsFaces: cards.count > 0 && (cards.children[0]?.cardNumber ?? 0) !== 0

    // The software renderer keeps a picture of a round rectangle's corners, even for one that is
    // hidden: the hidden frames and rings give theirs up by squaring their corners.
    component VipFrame: Rectangle {
        property alias badge: badge.sprite
        property color metal

        anchors { fill: parent; margins: -5 }
        visible: false
        radius: visible ? width / 2 : 0
        color: "transparent"
        border { width: 12; color: metal }

        Picture { id: badge; x: (parent.width - width) / 2; y: -34; width: 68; height: 68 }
    }

    sittingStateGO: taken; inviteStateGO: free; inviteImage: freeIcon
    readyToSITSprite: "Icons/plus"; inviteSprite: "Table/invite"
    profileSpriteGO: frame; playerAvatar: avatar; vipFrames: [bronze, silver, gold]
    playerNameText: name; playerChipsText: stack; expText: gain; youBadgeGO: you
    selectingAVariation: choosing
    timerSlider: ring; timerGreenColor: Theme.good; timerYellowColor: Theme.chips; timerRedColor: "#ff4757"
    cardTransform: cards; potHandler: marker; allInEffect: blaze; allObj: allIn
    winnerGO: [rays, ribbon]; winnerImageTransform: ribbon
    leftChatBubble: leftBubble; leftChatText: leftBubble.label
    rightChatBubble: rightBubble; rightChatText: rightBubble.label
    giftButton: sendGift; giftTransform: gift
    potPositions: [ownRight, ownLeft, betRight, betLeft]
    dealerTransforms: [dealerUpperRight, dealerLowerRight, dealerBottom, dealerLowerLeft, dealerUpperLeft]

    Item { id: dealerUpperRight; x: -138; y: -26 }
    Item { id: dealerLowerRight; x: -138; y: -14 }
    Item { id: dealerBottom; x: -136; y: -30 }
    Item { id: dealerLowerLeft; x: 138; y: -14 }
    Item { id: dealerUpperLeft; x: 138; y: -26 }

    ButtonBase {
        id: free
        anchors { centerIn: parent; verticalCenterOffset: -10 }
        visible: false
        width: 220
        height: 220
        calls: "TakeSeat"

        Rectangle {
            anchors { fill: parent; margins: free.pressed ? 22 : 14 }
            radius: visible ? width / 2 : 0
            color: "#b810152b"
            border { width: 5; color: "#7180ba" }
        }
        Picture { id: freeIcon; anchors.centerIn: parent; width: 76; height: 76; color: "#c9d1f0" }
    }

    Item {
        id: taken
        visible: false

        Item {
            id: frame
            x: -width / 2
            y: 14 - height
            width: 192
            height: 192
            scale: 0.55
            transformOrigin: Item.Bottom

            Picture {
                id: blaze
                anchors { fill: parent; margins: -50 }
                sprite: "Table/glow"
                color: "#ff7a2e"
            }
            Picture { id: rays; anchors { fill: parent; margins: -100 } sprite: "Table/rays" }
            TapArea {
                anchors.fill: parent
                action: "profile"

                Avatar {
                    id: avatar
                    readonly property bool grey: seat.greyed && !rays.visible
                    width: parent.width
                    color: grey ? "grey" : "white"
                    ringColor: grey ? "#666d8c" : Theme.text
                }
            }
            VipFrame { id: bronze; metal: "#cd8a4f"; badge: "Icons/vip_bronze" }
            VipFrame { id: silver; metal: "#c6cfe0"; badge: "Icons/vip_silver" }
            VipFrame { id: gold; metal: Theme.chips; badge: "Icons/vip_gold" }
            TurnRing {
                id: ring
                anchors { fill: parent; margins: -12 }
                thickness: seat.isLocalSeat ? 16 : 22
            }
        }
        Item {
            id: gift
            x: (seat.isLocalSeat ? -118 : seat.inward * 84) - width / 2
            y: seat.isLocalSeat ? -132 : -100
            width: 64
            height: 64
        }
        // Large beside the player's own avatar; small behind another's, and over it once shown.
        CardRow {
            id: cards
            x: seat.isLocalSeat ? 116 : (seat.showsFaces ? 0 : -seat.inward * 88) - width / 2
            y: seat.isLocalSeat ? -128 : -cardWidth * 1.4 - 8
            cardWidth: seat.isLocalSeat ? 120 : seat.showsFaces ? 80 : 52
            step: cardWidth * (seat.isLocalSeat || seat.showsFaces ? 0.85 : 0.45)
            room: seat.isLocalSeat ? 306 : seat.showsFaces ? 218 : 88
            fan: seat.isLocalSeat ? 7 : seat.showsFaces ? 0 : 30
        }
        Rectangle {
            x: -width / 2
            width: 200
            height: 78
            radius: 18
            color: Theme.panel
            border { width: 2; color: rays.visible ? Theme.chips : ring.visible ? ring.color : Theme.line }

            Label {
                id: name
                x: 10; y: 5
                width: parent.width - 20
                height: 32
                size: 26
                color: avatar.grey ? Theme.quietText : Theme.text
            }
            Label {
                anchors.fill: name
                visible: !name.visible
                textKey: "seat_you"
                size: 26
                color: you.visible ? Theme.night : name.color

                Rectangle {
                    id: you
                    z: -1
                    anchors.centerIn: parent
                    visible: false
                    width: parent.implicitWidth + 36
                    height: 30
                    radius: 15
                    color: Theme.good
                }
            }
            Label {
                id: stack
                x: 10; y: 36
                width: parent.width - 20
                height: 38
                weight: Font.Bold
                color: avatar.grey ? "#8b92b0" : Theme.chips
            }
        }
        IconButton {
            id: sendGift
            x: -seat.inward * 126 - width / 2
            y: 16
            visible: false
            width: 48
            icon: "emoji:🎁"
            action: "send-gift"
        }
        Pill {
            id: allIn
            x: -width / 2
            y: Math.min(-seat.avatarHeight, seat.showsFaces ? -128 : 0) - 26
            visible: false
            height: 34
            padding: 14
            tone: "#a62bb5"
            textKey: "allin"
            size: Theme.smallSize
            weight: Font.Bold
        }
        Pill {
            id: ribbon
            x: -width / 2
            y: Math.min(-seat.avatarHeight + 20, seat.showsFaces ? -138 : 0) - height
            height: 40
            tone: Theme.chips
            outline: "#fff2c4"
            textKey: "seat_winner"
            size: 28
            weight: Font.Black
            color: Theme.darkText
        }
        Pill {
            id: choosing
            x: -width / 2
            y: -seat.avatarHeight - height
            visible: false
            tone: Theme.info
            textKey: "seat_choosing"
            size: Theme.smallSize
        }
        Label { id: gain; visible: false; width: 260; height: 44; weight: Font.Bold; color: Theme.good }
    }

    Item { id: ownRight; x: 190; y: -182 }
    Item { id: ownLeft; x: -190; y: -182 }
    Item { id: betLeft; x: -seat.bet.x; y: seat.bet.y }
    Item { id: betRight; x: seat.bet.x; y: seat.bet.y; BetMarker { id: marker } }

    ChatBubble { id: leftBubble; y: 24 - seat.avatarHeight - height; tailAtLeft: true }
    ChatBubble { id: rightBubble; y: leftBubble.y }
}
