import QtQuick
import Quellmoor
import "../Prefabs/Lobby"
import "../Prefabs/Social"

MainMenuManager {
    id: menu

    readonly property real side: 48
    // The footer's buttons share what the shop button leaves.
    readonly property real footerPitch: (width - 2 * side - shop.width - Theme.gap) / 8

    anchors.fill: parent
    playerCoinsText: chipsCounter.label
    playerGemsText: gemsCounter.label
    playerName: nameLine
    playerProfileImg: avatar
    levelSprite: levelIcon
    vipSprite: vipIcon
    expSlider: experience
    levelText: levelNumber
    levelReqForSitngo: games.levelNotice
    activeUsersOnlineText: games.usersOnline
    notificationText: videoNotice.label
    infoPanels: [more]
    challengesNotificationIcon: challengesBadge
    onlineFriendsDotGO: friendsDot
    facebookButtonGO: facebook
    challangesResetTimeText: challenges.note
    dailyBonusResetTimeText: weeklyBonusButton.note
    saleButtonParamManager: saleText

    component Counter: BalancePill {
        y: 30
        width: 330
        endInset: 76

        IconButton {
            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            width: 60
            tone: Theme.go
            icon: "Icons/plus"
            action: "openinapplist"
        }
    }
    component Dot: Rectangle {
        x: parent.width - 24
        width: 28
        height: 28
        radius: 14
        border { width: 3; color: Theme.night }
    }
    component FooterButton: IconButton {
        id: button

        required property int place
        readonly property alias note: note

        x: menu.side + (place + 0.5) * menu.footerPitch - width / 2
        y: footer.y + 12
        width: 88
        captionWidth: menu.footerPitch - 10

        Binding { target: button.label; property: "height"; value: 32 }
        Label {
            id: note
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height + 38
            width: parent.captionWidth
            size: Theme.smallSize
            weight: Font.Normal
            color: Theme.quietText
        }
    }

    Backdrop {}
    AnimationPlayer {
        initial: "arrive"

        Clip {
            name: "arrive"

            Cue { calls: "OnUpdateVideoCHips" }
            Cue { calls: "GetActiveUsers" }
        }
    }

    Rectangle { id: header; width: parent.width; height: 140; color: Theme.night; opacity: 0.7 }
    TapArea {
        x: Theme.margin
        y: 14
        width: 540
        height: 112
        action: "profile"

        Avatar { id: avatar; ringColor: Theme.chips }
        Picture { id: vipIcon; x: 72; y: 68; visible: false; width: 52; height: 52 }
        Label { id: nameLine; x: 136; y: 6; width: 400; size: Theme.headingSize; align: Text.AlignLeft }
        Bar { id: experience; x: 136; y: 72; width: 260 }
        Picture { id: levelIcon; x: 410; y: 62; width: 38; height: 38 }
        Label { id: levelNumber; x: 456; y: 62; height: 38; size: 30; weight: Font.Bold }
    }
    Row {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: header.verticalCenter }
        spacing: 20

        IconButton {
            icon: "emoji:🤝"
            action: "friends"

            Dot { id: friendsDot; color: Theme.good }
        }
        IconButton { icon: "emoji:✉️"; action: "inbox" }
        IconButton { objectName: "settings"; icon: "emoji:⚙️"; target: settings; calls: "OpenSettingsPanel" }
        IconButton { objectName: "more"; icon: "Icons/menu"; calls: "OpenInfoPanels"; args: [0] }
    }

    GameGrid {
        id: games
        x: menu.side
        y: header.height + (tip.y - header.height - height - strip.height - Theme.gap) / 2 + 8
        width: parent.width - 2 * menu.side
        height: Math.min(tip.y - header.height - strip.height - 2 * Theme.gap - 6, 780)
    }
    Item {
        id: strip
        anchors { top: games.bottom; topMargin: Theme.gap; left: games.left; right: games.right }
        height: 150

        TapArea {
            id: sale
            objectName: "sale"
            width: games.unit * 2.85
            height: parent.height
            action: "openinapplist"

            Panel { anchors.fill: parent; border.color: Theme.chips }
            Picture { x: 28; y: 27; width: 96; height: 96; sprite: "emoji:💰" }
            Label {
                id: saleText
                anchors { fill: parent; leftMargin: 140; rightMargin: 20 }
                textKey: "menu_sale"
                size: 28
            }
        }
        Row {
            id: offers
            anchors { left: sale.right; leftMargin: Theme.gap }
            height: parent.height
            spacing: Theme.gap
        }
        Button {
            id: facebook
            anchors.right: parent.right
            visible: false
            width: 310
            height: parent.height
            tone: Theme.info
            size: Theme.bodySize + 2
            action: "facebooklogout"

            Label {
                x: 12
                y: 96
                width: parent.width - 24
                textKey: "menu_with_facebook"
                size: Theme.smallSize
                weight: Font.Medium
            }
        }
    }
    DisplayRandomHintsOnMainmenu {
        id: tip
        anchors.bottom: footer.top
        width: parent.width
        height: 48
        hintText: tipText

        Label {
            id: tipText
            anchors { fill: parent; leftMargin: menu.side; rightMargin: menu.side }
            size: Theme.smallSize + 2
            weight: Font.Normal
            color: Theme.quietText
        }
    }

    Rectangle {
        id: footer
        y: parent.height - height
        width: parent.width
        height: 174
        color: Theme.night
        opacity: 0.7
    }
    FooterButton { place: 0; icon: "emoji:🎡"; textKey: "menu_lucky_spin"; action: "fortunewheel" }
    FooterButton {
        id: challenges
        place: 2
        icon: "emoji:🎯"
        textKey: "menu_challenges"
        action: "challenges"

        Dot { id: challengesBadge; scale: 0; color: Theme.stop }
    }
    FooterButton { place: 3; icon: "emoji:🏅"; textKey: "menu_leaderboard"; action: "leaderboard" }
    FooterButton { place: 4; icon: "emoji:🎁"; textKey: "menu_gift"; action: "secretgift" }
    FooterButton { place: 5; icon: "emoji:🎬"; textKey: "menu_free_chips"; action: "video" }
    FooterButton { place: 6; icon: "emoji:📣"; textKey: "menu_invite"; action: "referafriend" }
    FooterButton { place: 7; icon: "emoji:👑"; textKey: "vip"; action: "vipcenter" }
    Button {
        id: shop
        objectName: "shop"
        anchors { right: parent.right; rightMargin: menu.side; verticalCenter: footer.verticalCenter }
        width: 310
        height: 120
        icon: "emoji:🛒"
        textKey: "shop"
        action: "openinapplist"
    }

    // The tour lifts these three above its panel by their `z`.
    Counter { id: chipsCounter; x: parent.width / 2 - width + 24; label.text: "$0" }
    Counter { id: gemsCounter; x: parent.width / 2 + 56; icon: "Icons/gem"; label.text: "0" }
    FooterButton {
        id: weeklyBonusButton
        place: 1
        icon: "emoji:📅"
        textKey: "menu_daily_login"
        action: "weeklybonus"
    }

    Item {
        id: more
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.dim; opacity: 0.6 }
        ButtonBase { objectName: "dismiss"; anchors.fill: parent; calls: "OpenInfoPanels"; args: [-1] }
        Panel {
            x: parent.width - width - Theme.margin
            y: header.height
            width: 720
            height: entries.height + 2 * Theme.gap
            color: Theme.panel

            Column {
                id: entries
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                spacing: 16

                ListButton { icon: "emoji:✏️"; textKey: "username_old"; action: "openusernamepanel" }
                ListButton { id: videoNotice; icon: "emoji:🎬"; action: "video" }
                ListButton { icon: "emoji:🎟️"; textKey: "menu_poker_pass"; action: "openpokerpass" }
                ListButton { icon: "emoji:⭐"; textKey: "rate_title"; action: "rate" }
            }
        }
    }
    MainMenuTour { chipsCanvas: chipsCounter; gemsCanvas: gemsCounter; dailyLoginCanvas: weeklyBonusButton }
    SettingsPanel { id: settings }
    FriendsPanel {}
    FriendRequestPrompt {}
}
