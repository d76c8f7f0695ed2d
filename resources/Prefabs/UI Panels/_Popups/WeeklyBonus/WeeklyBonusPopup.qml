import QtQuick
import Quellmoor

WeeklyBonusPopup {
    anchors.fill: parent
    cardParent: cards
    claimRewardButton: claim
    dailyBonusGO: claimView
    doubleAdsGO: doubleView
    watchAdsbtn: watch
    doubleAdsText: doubleText
    cardTemplate: WeeklyBonusListing {
        id: card

        width: 220
        height: 300
        dayText: day
        rewardText: reward

        TapArea {
            anchors.fill: parent
            action: "day"

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                gradient: Gradient {
                    GradientStop { position: 0; color: card.today ? "#3a6fd8" : Theme.raised }
                    GradientStop { position: 1; color: card.today ? "#1b2f66" : Theme.panel }
                }
                border { width: card.today ? 4 : 2; color: card.today ? Theme.chips : Theme.line }
            }
            Label { id: day; y: 14; width: parent.width; weight: Font.Bold; color: card.today ? Theme.text : Theme.quietText }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 64
                width: 140
                height: 140
                sprite: "emoji:🎁"
                color: card.today || card.collected ? "white" : "grey"
            }
            Picture {
                anchors { right: parent.right; rightMargin: 30; top: parent.top; topMargin: 150 }
                width: 44
                height: 44
                visible: card.collected
                sprite: "Icons/check"
            }
            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                width: parent.width - 28
                height: 56
                radius: 28
                color: card.today ? Theme.night : "transparent"

                Label { id: reward; anchors.fill: parent; weight: Font.Bold; color: card.today ? Theme.chips : Theme.quietText }
            }
        }
    }

    PopupFrame {
        titleKey: "weekly_title"
        panelWidth: 1800
        panelHeight: 800

        Label { width: parent.width; height: 50; textKey: "weekly_body"; color: Theme.quietText }
        Row { id: cards; anchors.horizontalCenter: parent.horizontalCenter; y: 76; spacing: 18 }
        Item {
            id: claimView
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 120

            Button { id: claim; anchors.horizontalCenter: parent.horizontalCenter; width: 480; textKey: "claim"; action: "claim" }
        }
        Item {
            id: doubleView
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 200
            visible: false

            Label { id: doubleText; width: parent.width; height: 70; textKey: "weekly_double"; size: Theme.headingSize; weight: Font.Bold; color: Theme.chips }
            Button {
                id: watch
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 520
                tone: Theme.info
                icon: "emoji:▶️"
                textKey: "watch_an_ad"
                action: "watchad"
            }
        }
    }
}
