import QtQuick
import Quellmoor

// The boards by chips and by experience: the top three on a podium, everyone else in a list.
LeaderboardManager {
    id: boards

    anchors.fill: parent
    mainPanel: main
    loadingPanel: loading
    gameTypeToggles: [cashTab, expTab]
    body_Type: [cashBody, expBody]
    list_Type: [cashBody.list, expBody.list]
    empty_Type: [cashBody.empty, expBody.empty]
    toprankers_Cash: [cashBody.first, cashBody.second, cashBody.third]
    toprankers_Exp: [expBody.first, expBody.second, expBody.third]
    remRankersSprite: ["Icons/row_other", "Icons/row_mine"]
    resetText: reset
    updownArrowTransform: arrow

    // One of the three fixed places; `place` counts from 0.
    component Place: LeaderboardHolder {
        id: place

        property int rank
        readonly property color medal: ["#f5c24b", "#d4dbe8", "#d98a4b"][rank - 1]

        width: 300
        height: 300
        resultText: result
        nameText: name
        rankText: rankLine
        profileImage: picture
        youGO: you

        TapArea {
            objectName: "place" + place.rank
            anchors.fill: parent
            calls: "OpenProfile"

            Panel { anchors.fill: parent; border { width: 3; color: place.medal } }
            Rectangle {
                x: 16
                y: 16
                width: 64
                height: 64
                radius: 32
                color: place.medal

                Label { anchors.fill: parent; text: place.rank; size: Theme.headingSize; weight: Font.Black; color: Theme.darkText }
            }
            Avatar { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 28; width: 132; ringColor: place.medal }
            Label { id: name; x: 16; y: 172; width: parent.width - 32; height: 50; size: Theme.headingSize; weight: Font.Bold }
            Label { id: result; x: 16; y: 226; width: parent.width - 32; height: 44; color: Theme.chips; weight: Font.Bold }
            Label { id: rankLine; visible: false }
            Rectangle {
                id: you
                objectName: "YouGO"
                anchors { right: parent.right; top: parent.top; margins: 16 }
                width: 96
                height: 48
                radius: 24
                visible: false
                color: Theme.go

                Label { anchors.fill: parent; textKey: "you"; size: Theme.smallSize; weight: Font.Bold }
            }
        }
    }
    component BoardBody: Item {
        readonly property alias first: first
        readonly property alias second: second
        readonly property alias third: third
        readonly property alias list: list
        readonly property alias empty: empty

        anchors.fill: parent

        Row {
            id: podium
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Place { id: second; rank: 2; y: 20 }
            Place { id: first; rank: 1 }
            Place { id: third; rank: 3; y: 20 }
        }
        ScrollList {
            id: list
            anchors { top: podium.bottom; topMargin: 40; bottom: parent.bottom; left: parent.left; right: parent.right }
            rowHeight: 112
            rowTemplate: LeaderboardHolder {
                resultText: rowResult
                nameText: rowName
                rankText: rowRank
                profileImage: rowPicture
                bgImage: background

                TapArea {
                    anchors.fill: parent
                    calls: "OpenProfile"

                    Picture { id: background; anchors.fill: parent; stretch: true }
                    Label { id: rowRank; x: 20; width: 120; height: parent.height; size: Theme.headingSize; weight: Font.Black; color: Theme.quietText }
                    Avatar { id: rowPicture; x: 150; y: 12; width: 88 }
                    Label { id: rowName; x: 260; width: parent.width - 640; height: parent.height; align: Text.AlignLeft; size: Theme.headingSize }
                    Label { id: rowResult; anchors.right: parent.right; anchors.rightMargin: 32; width: 340; height: parent.height; align: Text.AlignRight; color: Theme.chips; weight: Font.Bold }
                }
            }
        }
        Label {
            id: empty
            anchors.fill: parent
            visible: false
            textKey: "leaderboard_empty"
            wrap: true
            color: Theme.quietText
        }
    }

    PopupFrame {
        id: frame
        titleKey: "leaderboard"
        panelWidth: 1600
        panelHeight: 1000

        Item {
            id: loading
            anchors.fill: parent

            Label { anchors.fill: parent; textKey: "loading"; color: Theme.quietText; size: Theme.headingSize }
        }
        Item {
            id: main
            anchors.fill: parent
            visible: false

            Row {
                id: switcher
                spacing: 16

                Tab { id: cashTab; objectName: "cashboard"; isOn: true; textKey: "by_chips"; action: "click" }
                Tab { id: expTab; objectName: "expboard"; textKey: "by_experience"; action: "click" }
            }
            Label {
                id: reset
                anchors { right: parent.right; top: parent.top }
                width: 380
                height: 88
                align: Text.AlignRight
                size: Theme.smallSize
                color: Theme.quietText
            }
            Item {
                id: bodies
                anchors { top: switcher.bottom; topMargin: Theme.gap; left: parent.left; right: parent.right; rightMargin: 150; bottom: parent.bottom }

                BoardBody { id: cashBody }
                BoardBody { id: expBody; visible: false }
            }
            Column {
                anchors { right: parent.right; bottom: parent.bottom }
                spacing: Theme.gap

                IconButton { objectName: "snaptome"; icon: "emoji:🎯"; calls: "SnapToMe" }
                IconButton {
                    objectName: "updown"
                    action: "updown"

                    Item {
                        id: arrow
                        anchors.fill: parent

                        Picture { anchors.centerIn: parent; width: 56; height: 56; sprite: "Icons/arrow_down" }
                    }
                }
            }
        }
    }
}
