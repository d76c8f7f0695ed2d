import QtQuick
import Quellmoor

SpecialGiftHandler {
    anchors.fill: parent
    animator: player
    gemsBtn: price
    clickBtn: box
    closeGift: frame.closeButton
    gemsRequiredText: price.label
    chipsText: chipsWon
    gemsText: gemsWon

    // What was won, on a line of its own.
    component Win: Rectangle {
        width: 380
        height: 96
        radius: height / 2
        color: Theme.night
        border { width: 2; color: Theme.chips }
    }

    AnimationPlayer {
        id: player
        initial: "idle"

        Clip {
            name: "idle"
            length: 1.6
            loop: true
            Track { target: lid; property: "rotation"; keys: [[0, 0], [0.1, -8], [0.2, 8], [0.3, -6], [0.4, 0], [1.6, 0]] }
            Track { target: gift; property: "scale"; keys: [[0, 1], [1.6, 1]] }
            Track { target: gift; property: "opacity"; keys: [[0, 1], [1.6, 1]] }
            Track { target: prize; property: "opacity"; keys: [[0, 0], [1.6, 0]] }
            Track { target: another; property: "opacity"; keys: [[0, 0], [1.6, 0]] }
        }
        Clip {
            name: "open"
            trigger: "open"
            length: 1.2
            Track { target: lid; property: "rotation"; keys: [[0, 0], [0.15, -12], [0.3, 12], [0.45, -12], [0.6, 12], [0.8, 0]] }
            Track { target: gift; property: "scale"; keys: [[0, 1], [0.8, 1.25], [1.2, 0]]; ease: Easing.InBack }
            Track { target: gift; property: "opacity"; keys: [[0, 1], [0.9, 1], [1.2, 0]] }
            Cue { time: 1.2; calls: "DisplayReward" }
        }
        Clip {
            name: "display"
            length: 0.6
            Track { target: prize; property: "opacity"; keys: [[0, 0], [0.3, 1]] }
            Track { target: prize; property: "scale"; keys: [[0, 0.4], [0.6, 1]]; ease: Easing.OutBack }
            Track { target: another; property: "opacity"; keys: [[0, 0], [0.6, 1]] }
        }
    }

    PopupFrame {
        id: frame
        titleKey: "special_gift_title"
        panelWidth: 1040
        panelHeight: 820

        Label { width: parent.width; height: 50; textKey: "special_gift_body"; color: Theme.quietText }
        TapArea {
            id: box
            objectName: "giftBox"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 360
            height: 360
            action: "opengift"

            Picture { anchors.centerIn: parent; width: 520; height: 520; sprite: "Table/rays"; opacity: 0.4 }
            Item {
                id: gift
                anchors.fill: parent

                Picture { id: lid; anchors.fill: parent; anchors.margins: 30; sprite: "emoji:🎁" }
            }
        }
        Column {
            id: prize
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            spacing: 24
            opacity: 0

            Win { Label { id: chipsWon; anchors.fill: parent; size: 52; weight: Font.Bold; color: Theme.chips; sprites: ["Icons/chip"] } }
            Win { Label { id: gemsWon; anchors.fill: parent; size: 52; weight: Font.Bold; color: Theme.gems; sprites: ["Icons/gem"] } }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            Button {
                id: another
                width: 360
                visible: opacity > 0
                tone: Theme.neutral
                textKey: "special_gift_again"
                action: "idle"
            }
            Button { id: price; width: 360; tone: Theme.bet; sprites: ["Icons/gem"]; action: "opengift" }
        }
    }
}
