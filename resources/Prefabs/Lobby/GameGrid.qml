import QtQuick
import Quellmoor

// The lobby's games: Hold'em large, the others beside it, and at the end those still to come.
Row {
    id: games

    readonly property alias usersOnline: usersOnline
    readonly property alias levelNotice: levelNotice

    readonly property real unit: (width - 4 * spacing) / 10

    component Tile: GameTile { width: games.unit * 2; height: (games.height - games.spacing) / 2 }
    component Soon: GameTile {
        width: games.unit * 1.15
        height: (games.height - 3 * 12) / 4
        title.size: Theme.smallSize
        title.color: Theme.quietText
        art.opacity: 0.6
    }

    spacing: Theme.gap

    GameTile {
        width: games.unit * 2.85
        height: games.height
        tableType: "holdem"
        titleKey: "holdem"
        tone: Theme.felt
        cards: ["3/a", "2/k"]
        title { y: play.y - title.height - 14; size: 54 }

        Button {
            id: play
            anchors { bottom: usersOnline.top; bottomMargin: 6; horizontalCenter: parent.horizontalCenter }
            width: 300
            height: 100
            enabled: false // the whole tile is the button
            tone: Theme.bet
            textKey: "play"
        }
        Label {
            id: usersOnline
            anchors { bottom: parent.bottom; bottomMargin: 14 }
            width: parent.width
            height: 34
            size: Theme.smallSize
            weight: Font.Medium
        }
    }
    Grid {
        columns: 3
        spacing: games.spacing

        Tile { tableType: "omaha"; titleKey: "omaha"; tone: "#3a6fd8"; cards: ["3/9", "2/10", "1/j", "0/q"] }
        Tile {
            tableType: "sitandgo"
            titleKey: "sitngo"
            tone: "#8a4bd6"
            icon: "emoji:🏆"

            Rectangle {
                id: levelNotice
                x: 12
                y: 12
                visible: false
                width: needed.width + 32
                height: 44
                radius: height / 2
                color: Theme.dim

                Label { id: needed; anchors.centerIn: parent; textKey: "menu_level_up_first"; size: Theme.smallSize }
            }
        }
        Tile { tableType: "privateTable"; titleKey: "privateTable"; tone: "#2c8fb5"; icon: "emoji:🔑" }
        Tile { tableType: "lucky7"; titleKey: "lucky7"; tone: "#d2573a"; icon: "emoji:🎲" }
        Tile { tableType: "variation"; titleKey: "variation"; tone: "#b83a7a"; icon: "emoji:🎭" }
        Tile { tableType: "events"; titleKey: "events"; tone: "#b8861c"; icon: "emoji:🎉" }
    }
    Column {
        spacing: 12

        Soon { tableType: "tournament"; titleKey: "tournament"; icon: "emoji:🏟️" }
        Soon { tableType: "blackjack"; titleKey: "blackjack"; cards: ["1/a", "0/j"] }
        Soon { tableType: "roulette"; titleKey: "roulette"; icon: "emoji:🎰" }
        Soon { tableType: "vip"; titleKey: "menu_vip_tables"; icon: "emoji:🥂" }
    }
}
