import QtQuick
import Quellmoor

// The hand history: the player's past hands, newest first, each with a button to replay it.
ActivityLogHandler {
    anchors.fill: parent
    loadingGO: loading
    normalGO: list
    rowParent: rows
    activityLogDataHandler: ActivityLogDataHandler {
        width: rows.width
        height: 150
        profileGO: face
        profileImage: face
        gameTypeText: game
        blindText: stakes
        seatText: seats
        dateTimeText: day

        Panel { anchors.fill: parent }
        Avatar { id: face; x: 24; y: 23; width: 104; height: 104; sprite: "emoji:🏆" }
        Label { id: game; x: 156; y: 24; width: 300; height: 52; size: Theme.headingSize; weight: Font.Bold; align: Text.AlignLeft }
        Label { id: stakes; x: 156; y: 82; width: 300; height: 44; color: Theme.chips; align: Text.AlignLeft }
        Label { id: seats; x: 470; y: 24; width: 330; height: 52; align: Text.AlignLeft }
        Label { id: day; x: 470; y: 82; width: 330; height: 44; color: Theme.quietText; align: Text.AlignLeft }
        Button {
            x: parent.width - width - 24; y: 21
            width: 220; height: 108
            icon: "emoji:▶️"
            textKey: "history_replay"
            action: "play"
        }
    }

    PopupFrame {
        titleKey: "history_title"
        panelWidth: 1200
        panelHeight: 860
        closable: true

        Label {
            id: loading
            anchors.fill: parent
            textKey: "history_loading"
            color: Theme.quietText
        }
        Item {
            id: list
            anchors.fill: parent
            visible: false

            ScrollView {
                anchors.fill: parent
                contentHeight: rows.height

                Column { id: rows; width: parent.width - 24; spacing: 16 }
            }
            Label {
                anchors.fill: parent
                visible: rows.children.length === 0
                textKey: "history_empty"
                wrap: true
                color: Theme.quietText
            }
        }
    }
}
