import QtQuick
import Quellmoor

// Refer a friend: the player's own code to share, the ladder of rewards for friends who join with
// it, and the place to redeem a friend's code.
InviteFriendManager {
    anchors.fill: parent
    actualGO: actual
    loadingGO: loading
    referralAmountText: perFriend
    referralCodeText: code
    numOfReferralsSlider: ladder
    referalInfoGO: Item {
        property real fraction
        property alias rewardText: reward.text
        property alias levelText: count.text
        property alias sprite: mark.sprite

        x: ladder.x + ladder.inset + fraction * (ladder.width - 2 * ladder.inset) - width / 2
        y: ladder.y - 70
        width: 150
        height: 210

        Label { id: reward; width: parent.width; height: 40; size: Theme.smallSize; weight: Font.Bold; color: Theme.chips }
        Picture { id: mark; anchors.horizontalCenter: parent.horizontalCenter; y: 46; width: 72; height: 72 }
        Label { id: count; y: 126; width: parent.width; height: 40; size: Theme.smallSize; color: Theme.quietText }
    }
    rowParent: steps
    emptyLadderGO: emptyLadder
    sprites: ["Icons/step", "Icons/step_reached"]
    inputField: input
    redeemedGO: redeemed
    notRedeemedGO: redeemForm
    playGamesTextGO: playMore
    playGamesText: playMore
    redeemedBtn: redeem

    PopupFrame {
        titleKey: "refer_a_friend"
        panelWidth: 1500
        panelHeight: 960

        Label { id: loading; anchors.fill: parent; textKey: "loading"; size: Theme.headingSize; color: Theme.quietText }
        Item {
            id: actual
            anchors.fill: parent
            visible: false

            Panel {
                id: share
                width: parent.width
                height: 250

                Label { id: perFriend; x: 32; y: 20; width: parent.width - 64; height: 56; textKey: "refer_reward_per_friend"; size: Theme.headingSize; weight: Font.Bold }
                Rectangle {
                    x: 32
                    y: 100
                    width: 560
                    height: 120
                    radius: Theme.radius
                    color: Theme.night
                    border { width: 2; color: Theme.chips }

                    Label { id: code; anchors.fill: parent; anchors.margins: 12; textKey: "your_code_is"; size: Theme.headingSize; weight: Font.Bold; color: Theme.chips }
                }
                Row {
                    anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter; verticalCenterOffset: 35 }
                    spacing: Theme.gap

                    Button { objectName: "copy"; width: 300; tone: Theme.neutral; icon: "emoji:📋"; textKey: "copy_code"; action: "copy" }
                    Button { objectName: "refer"; width: 360; tone: Theme.info; icon: "emoji:📤"; textKey: "share_code"; action: "refer" }
                }
            }
            Item {
                id: ladderArea
                anchors { top: share.bottom; topMargin: Theme.gap }
                width: parent.width
                height: 300

                Label { width: parent.width; height: 44; textKey: "friends_who_joined"; color: Theme.quietText }
                Bar { id: ladder; x: 90; y: 200; width: parent.width - 180; height: 24; color: Theme.chips; inset: 0; visible: !emptyLadder.visible }
                Item { id: steps; anchors.fill: parent }
                Label { id: emptyLadder; anchors.fill: parent; anchors.topMargin: 44; textKey: "no_referral_rewards"; color: Theme.quietText; visible: false }
            }
            Panel {
                anchors { top: ladderArea.bottom; topMargin: Theme.gap; bottom: parent.bottom }
                width: parent.width

                Item {
                    id: redeemForm
                    anchors.fill: parent

                    Label { x: 32; width: 380; height: parent.height; align: Text.AlignLeft; textKey: "have_a_code"; wrap: true }
                    InputField { id: input; objectName: "referralcode"; x: 430; anchors.verticalCenter: parent.verticalCenter; width: 520; placeholderKey: "enter_code"; maximumLength: 24 }
                    Button {
                        id: redeem
                        objectName: "redeem"
                        anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
                        width: 320
                        tone: Theme.go
                        textKey: "redeem"
                        action: "redeem"
                    }
                }
                Row {
                    id: redeemed
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Picture { width: 72; height: 72; sprite: "Icons/check"; color: Theme.good }
                    Label { width: 800; height: 72; textKey: "code_redeemed"; color: Theme.good; align: Text.AlignLeft }
                }
                Label { id: playMore; anchors.fill: parent; anchors.margins: 24; textKey: "play_games_to_redeem"; wrap: true; color: Theme.quietText }
            }
        }
    }
}
