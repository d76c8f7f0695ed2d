import QtQuick
import Quellmoor
import "../../../Table"
import "../../../Store"

// One player's profile: who the player is on the left, the statistics, levels or avatars on the right.
ProfileHandler {
    id: profile

    anchors.fill: parent
    loaderObj: loader
    loaderText: loaderLine
    normalObj: normal
    playerIDText: idLine
    playerNameText: nameLine
    profileImage: picture
    playerLevelText: levelNumber
    playerLevelSlider: levelBar
    vipExpiryText: expiry
    levelSprite: levelIcon
    vipSprite: vipIcon
    usernameEditBtn: rename
    levelPanelLevelSliders: [bar0, bar1, bar2, bar3]
    levelButtons: [level0, level1, level2]
    levelRewardPanels: [chipsLine, gemsLine]
    rewardParentPopup: bubble
    myLevelText: bubbleLevel
    holdem_container: holdem
    sitngo_container: sitngo
    omaha_container: omaha
    lucky7_container: lucky7
    blackjack_container: blackjack
    tentoace_container: tentoace
    allinorfold_container: allinorfold
    redpoker_container: redpoker
    addFriendPanel: friendButtons
    addFriendbtn: addFriend
    removeFriendbtn: removeFriend
    levelPanel: levels
    statsPanel: stats
    avatarsPanel: avatars
    customisationbtn: avatarTab
    levelbtn: levelTab
    facebookPicture: facebookChoice

    // One game's statistics.
    component GameStats: PlayerStatsContainer {
        id: game

        property string titleKey

        width: stats.width - 24
        height: 176
        handsPlayedText: hands
        biggestPotWonText: pot
        winningSlider: rate
        winningPerctText: percent
        winningCardImage: [card0, card1, card2, card3, card4]
        noGamesPlayedGO: noGames
        gamesPlayedGO: played
        bestWinningHand: bestHand

        Panel { anchors.fill: parent }
        Label { x: 24; y: 14; width: 300; height: 44; textKey: game.titleKey; align: Text.AlignLeft; weight: Font.Bold; color: Theme.chips }
        Label { x: 24; y: 64; width: 170; height: 32; textKey: "hands_played"; size: Theme.smallSize; color: Theme.quietText }
        Label { x: 202; y: 64; width: 170; height: 32; textKey: "biggest_pot"; size: Theme.smallSize; color: Theme.quietText }
        Label { id: hands; x: 24; y: 100; width: 170; height: 48; size: Theme.headingSize; weight: Font.Bold }
        Label { id: pot; x: 202; y: 100; width: 170; height: 48; size: Theme.headingSize; weight: Font.Bold; color: Theme.chips }
        Item {
            x: 390
            y: 64
            width: 200
            height: 100

            Label { width: parent.width; height: 32; textKey: "win_rate"; size: Theme.smallSize; color: Theme.quietText }
            Label { id: percent; y: 36; width: parent.width; height: 44; size: Theme.headingSize; weight: Font.Bold; text: "-" }
            Bar { id: rate; y: 84; width: parent.width; height: 14; color: Theme.good }
        }
        Item {
            x: 620
            y: 14
            width: parent.width - 640
            height: parent.height - 28

            Label {
                width: parent.width
                height: 36
                size: Theme.smallSize
                color: Theme.quietText
                textKey: game.kind === PlayerStatsContainer.Lucky7 ? "games_won"
                         : game.kind === PlayerStatsContainer.Blackjack ? "blackjacks" : "best_hand"
            }
            Label { id: bestHand; y: 40; width: parent.width; height: 44; weight: Font.Bold; text: "-"; visible: !noGames.visible }
            Label { id: noGames; y: 92; width: parent.width; height: 40; size: Theme.smallSize; color: Theme.quietText; textKey: "no_hands_won_yet"; visible: false }
            Row {
                id: played
                y: 84
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                visible: false

                Card { id: card0; width: 50; visible: false }
                Card { id: card1; width: 50; visible: false }
                Card { id: card2; width: 50; visible: false }
                Card { id: card3; width: 50; visible: false }
                Card { id: card4; width: 50; visible: false }
            }
        }
    }
    // One of the level panel's buttons; `coming` is set for a level still to reach.
    component LevelButton: ButtonBase {
        property bool coming

        width: 120
        height: 120
        label: number

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: parent.coming ? Theme.raised : Theme.bet
            border { width: 4; color: parent.coming ? Theme.chips : "#fff3c4" }
            scale: parent.pressed ? 0.95 : 1
        }
        Label { id: number; anchors.fill: parent; size: Theme.headingSize; weight: Font.Black; color: parent.coming ? Theme.chips : Theme.darkText }
    }

    PopupFrame {
        id: frame
        titleKey: "profile"
        panelWidth: 1680
        panelHeight: 980

        Item {
            id: loader
            anchors.fill: parent

            Label { id: loaderLine; anchors.fill: parent; size: Theme.headingSize; color: Theme.quietText }
        }
        Item {
            id: normal
            anchors.fill: parent

            // Who the player is.
            Panel {
                id: card
                width: 440
                height: parent.height

                Avatar { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 28; width: 180; ringColor: Theme.chips }
                Picture { id: vipIcon; x: 290; y: 150; width: 64; height: 64; visible: false }
                Label { id: nameLine; x: 20; y: 226; width: parent.width - 40; height: 56; size: Theme.headingSize; weight: Font.Bold }
                Label { id: idLine; x: 20; y: 284; width: parent.width - 40; height: 36; size: Theme.smallSize; color: Theme.quietText }
                Picture { id: levelIcon; x: 40; y: 340; width: 56; height: 56 }
                Label { id: levelNumber; x: 40; y: 340; width: 56; height: 56; size: 26; weight: Font.Black; color: Theme.darkText }
                Bar { id: levelBar; x: 112; y: 360; width: parent.width - 152; height: 18; trackColor: Theme.night }
                Label { id: expiry; x: 20; y: 412; width: parent.width - 40; height: 36; size: Theme.smallSize; color: Theme.gems }
                Button {
                    id: rename
                    objectName: "username"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                    width: 380
                    tone: Theme.neutral
                    icon: "emoji:✏️"
                    textKey: "change_username"
                    action: "username"
                }
                Item {
                    id: friendButtons
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                    width: 380
                    height: 112

                    Button { id: addFriend; objectName: "addfriend"; anchors.fill: parent; tone: Theme.go; icon: "emoji:🤝"; textKey: "add_friend"; action: "addfriend" }
                    Button { id: removeFriend; objectName: "removefriend"; anchors.fill: parent; tone: Theme.stop; textKey: "remove_friend"; action: "removefriend" }
                }
            }
            Item {
                id: right
                anchors { left: card.right; leftMargin: Theme.gap; right: parent.right; top: parent.top; bottom: parent.bottom }

                Row {
                    id: tabs
                    spacing: 16

                    Button { objectName: "openstats"; width: 300; height: 88; tone: profile.openTab === "stats" ? Theme.info : Theme.raised; textKey: "statistics"; action: "openstats" }
                    Button { id: levelTab; objectName: "openlevel"; width: 300; height: 88; tone: profile.openTab === "level" ? Theme.info : Theme.raised; textKey: "levels"; action: "openlevel" }
                    Button { id: avatarTab; objectName: "openavatar"; width: 300; height: 88; tone: profile.openTab === "avatar" ? Theme.info : Theme.raised; textKey: "avatar"; action: "openavatar" }
                }
                Item {
                    id: area
                    anchors { top: tabs.bottom; topMargin: Theme.gap; left: parent.left; right: parent.right; bottom: parent.bottom }

                    ScrollView {
                        id: stats
                        anchors.fill: parent
                        contentHeight: games.height

                        Column {
                            id: games
                            spacing: 16

                            GameStats { id: holdem; titleKey: "holdem" }
                            GameStats { id: omaha; titleKey: "omaha" }
                            GameStats { id: sitngo; titleKey: "sitngo" }
                            GameStats { id: tentoace; titleKey: "tentoace" }
                            GameStats { id: allinorfold; titleKey: "allinorfold" }
                            GameStats { id: redpoker; titleKey: "redpoker" }
                            GameStats { id: lucky7; titleKey: "lucky7"; kind: PlayerStatsContainer.Lucky7 }
                            GameStats { id: blackjack; titleKey: "blackjack"; kind: PlayerStatsContainer.Blackjack }
                        }
                    }
                    Item {
                        id: levels
                        anchors.fill: parent

                        Label { width: parent.width; height: 60; textKey: "coming_levels"; color: Theme.quietText }
                        Row {
                            id: track
                            anchors.centerIn: parent
                            spacing: 0

                            Bar { id: bar0; width: 150; height: 22; anchors.verticalCenter: parent.verticalCenter }
                            LevelButton { id: level0; calls: "OpenLevelReward"; args: [0]; objectName: "level0" }
                            Bar { id: bar1; width: 170; height: 22; anchors.verticalCenter: parent.verticalCenter }
                            LevelButton { id: level1; calls: "OpenLevelReward"; args: [1]; objectName: "level1" }
                            Bar { id: bar2; width: 170; height: 22; anchors.verticalCenter: parent.verticalCenter }
                            LevelButton { id: level2; calls: "OpenLevelReward"; args: [2]; objectName: "level2" }
                            Bar { id: bar3; width: 150; height: 22; anchors.verticalCenter: parent.verticalCenter }
                        }
                        Label { id: bubbleLevel; visible: false }
                        Item {
                            id: bubble
                            y: track.y + track.height + 20
                            width: 340
                            height: rewardLines.height + 40
                            visible: false

                            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.raised; border { width: 3; color: Theme.chips } }
                            Column {
                                id: rewardLines
                                anchors.centerIn: parent
                                spacing: 12

                                LevelRewardLine { id: chipsLine }
                                LevelRewardLine { id: gemsLine }
                            }
                        }
                        Label { y: 60; width: parent.width; height: 44; size: Theme.smallSize; textKey: "tap_a_level_for_rewards"; color: Theme.quietText }
                    }
                    Item {
                        id: avatars
                        anchors.fill: parent

                        Grid {
                            anchors.horizontalCenter: parent.horizontalCenter
                            columns: 6
                            spacing: 24

                            TapArea {
                                objectName: "avatar0"
                                visible: profile.facebookChoiceShown
                                width: 150
                                height: 150
                                calls: "ChangeAvatars"
                                args: [0]

                                Avatar { id: facebookChoice; anchors.fill: parent; ringColor: profile.selectedAvatar === 0 ? Theme.chips : Theme.line; ringWidth: profile.selectedAvatar === 0 ? 8 : 3 }
                            }
                            Repeater {
                                model: 16

                                TapArea {
                                    objectName: "avatar" + (index + 1)
                                    width: 150
                                    height: 150
                                    calls: "ChangeAvatars"
                                    args: [index + 1]

                                    Avatar { anchors.fill: parent; sprite: "Avatars/" + (index + 1); ringColor: profile.selectedAvatar === index + 1 ? Theme.chips : Theme.line; ringWidth: profile.selectedAvatar === index + 1 ? 8 : 3 }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
