import QtQuick
import Quellmoor

// The end of a Sit-n-Go for the local player: the place reached, what it paid, and the way on.
SitngoWinnerPopup {
    anchors.fill: parent
    popupTransform: frame.panel
    rankText: wonPlace
    rankText_1: lostPlace
    prizeText: prizeRow.value
    expText: expRow.value
    winningGO: won
    loosingGO: lost
    badgeImage: badge
    badgeSprite: ["Table/badge_1", "Table/badge_2", "Table/badge_3"]
    spectateButton: watch

    component Amount: Row {
        property alias key: name.textKey
        property alias value: amount
        property alias icon: picture.sprite
        property alias color: amount.color

        spacing: 16

        Picture { id: picture; width: 56; height: 56; anchors.verticalCenter: parent.verticalCenter }
        Label { id: name; width: 220; height: 56; align: Text.AlignLeft; color: Theme.quietText }
        Label { id: amount; width: 260; height: 56; align: Text.AlignLeft; size: Theme.headingSize; weight: Font.Bold }
    }

    PopupFrame {
        id: frame
        objectName: "sitngoresult"
        titleKey: "sitngo_result_title"
        closable: false
        panelWidth: 1100
        panelHeight: 720

        // A prize: a trophy in a glow, and the place's medal in front of it.
        Item {
            id: won
            width: parent.width
            height: 380
            visible: false

            Picture { x: 20; y: -20; width: 400; height: 400; sprite: "Table/rays"; opacity: 0.7 }
            Picture { x: 40; y: 0; width: 360; height: 360; sprite: "Table/glow"; color: Theme.chips; opacity: 0.35 }
            Picture { x: 100; y: 40; width: 240; height: 240; sprite: "Table/trophy" }
            Picture {
                id: badge
                x: 236; y: 196; width: 150; height: 150
                Label { id: wonPlace; x: 0; y: 62; width: 150; height: 80; size: 64; weight: Font.Black; color: Theme.darkText }
            }
            Label { x: 470; y: 20; width: 490; height: 70; align: Text.AlignLeft; textKey: "sitngo_in_the_money"; size: Theme.titleSize; weight: Font.Bold; color: Theme.chips }
        }

        // No prize: a cracked chip in grey.
        Item {
            id: lost
            width: parent.width
            height: 380
            visible: false

            Picture { x: 90; y: 30; width: 260; height: 260; sprite: "Table/knocked_out" }
            Label { id: lostPlace; x: 90; y: 30; width: 260; height: 260; size: 96; weight: Font.Black; color: Theme.quietText }
            Label { x: 470; y: 20; width: 490; height: 70; align: Text.AlignLeft; textKey: "sitngo_knocked_out"; size: Theme.titleSize; weight: Font.Bold; color: Theme.bad }
        }

        Column {
            x: 470; y: 130
            spacing: 24

            Amount { id: prizeRow; key: "sitngo_prize"; icon: "Icons/chip"; color: Theme.chips }
            Amount { id: expRow; key: "sitngo_experience"; icon: "Icons/level"; color: Theme.progress }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.gap

            Button { objectName: "sitngoleave"; width: 400; tone: Theme.stop; textKey: "table_menu_leave"; action: "close" }
            Button { id: watch; objectName: "sitngowatch"; width: 400; tone: Theme.info; textKey: "sitngo_watch"; action: "spectate" }
        }
    }
}
