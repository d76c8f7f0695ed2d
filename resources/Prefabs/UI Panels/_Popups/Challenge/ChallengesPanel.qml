import QtQuick
import Quellmoor

// The day's challenges, each with its progress and reward, and the reward for claiming them all.
DailyChallengeManager {
    anchors.fill: parent
    challengeListing: ChallengeListing {
        width: rows.width
        height: 150
        titleText: title
        rewardGO: reward
        rewardImage: rewardPicture
        rewardText: rewardAmount
        claimButton: claim
        progressSlider: progress
        progressSliderText: progressText
        claimedGO: claimed
        rewardSprite: ["Icons/chip", "Icons/gem", "Icons/chip_gem"]

        Panel { anchors.fill: parent }
        Picture { x: 24; y: 31; width: 88; height: 88; sprite: "emoji:🎯" }
        Label { id: title; x: 136; y: 14; width: parent.width - 620; height: 60; align: Text.AlignLeft; size: Theme.headingSize; weight: Font.Bold }
        Item {
            x: 136
            y: 84
            width: parent.width - 620
            height: 48

            Bar { id: progress; width: parent.width - 200; height: 22; anchors.verticalCenter: parent.verticalCenter; color: Theme.good; trackColor: Theme.night }
            Label { id: progressText; x: parent.width - 184; width: 184; height: parent.height; align: Text.AlignLeft; size: Theme.smallSize; color: Theme.quietText }
        }
        Row {
            id: reward
            anchors { right: parent.right; rightMargin: 300; verticalCenter: parent.verticalCenter }
            spacing: 12

            Picture { id: rewardPicture; width: 64; height: 64; anchors.verticalCenter: parent.verticalCenter }
            Label { id: rewardAmount; width: 160; height: 64; align: Text.AlignLeft; size: Theme.headingSize; weight: Font.Bold; color: Theme.chips }
        }
        Button {
            id: claim
            objectName: "claimchallenge"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            width: 250
            tone: Theme.go
            textKey: "claim"
            action: "claim"
        }
        Row {
            id: claimed
            anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
            spacing: 12

            Picture { width: 52; height: 52; sprite: "Icons/check"; color: Theme.good; anchors.verticalCenter: parent.verticalCenter }
            Label { width: 200; height: 64; textKey: "claimed"; color: Theme.good; weight: Font.Bold; align: Text.AlignLeft }
        }
    }
    rowParent: rows
    loadingPanel: loading
    actualPanel: actual
    emptyGO: empty
    completeChallengesText: count
    claimButton: finalClaim
    leftTimeText: resetTime

    PopupFrame {
        titleKey: "daily_challenges"
        panelWidth: 1500
        panelHeight: 980

        Label { id: loading; anchors.fill: parent; textKey: "loading"; size: Theme.headingSize; color: Theme.quietText }
        Item {
            id: actual
            anchors.fill: parent
            visible: false

            ScrollView {
                id: view
                width: parent.width
                height: parent.height - footer.height - Theme.gap
                contentHeight: rows.height

                Column { id: rows; width: view.width - 24; spacing: 16 }
            }
            Label { id: empty; anchors.fill: view; textKey: "no_challenges_today"; wrap: true; color: Theme.quietText; visible: false }
            Panel {
                id: footer
                anchors.bottom: parent.bottom
                width: parent.width
                height: 140
                color: Theme.night

                Label { id: resetTime; x: 24; width: 300; height: parent.height; align: Text.AlignLeft; size: Theme.bodySize }
                Column {
                    anchors.centerIn: parent
                    width: 420

                    Label { width: parent.width; height: 40; textKey: "claim_all_for_a_bonus"; size: Theme.smallSize; color: Theme.quietText }
                    Label { id: count; width: parent.width; height: 56; size: Theme.headingSize; weight: Font.Bold }
                }
                Button {
                    id: finalClaim
                    objectName: "claimfinal"
                    anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                    width: 320
                    tone: Theme.bet
                    icon: "emoji:🏆"
                    textKey: "final_reward"
                    action: "claim"
                }
            }
        }
    }
}
