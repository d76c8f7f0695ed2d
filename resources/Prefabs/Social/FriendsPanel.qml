import QtQuick
import Quellmoor

// The friends panel, an object of the main menu and of the table: online friends first.
ViewFriendsManager {
    anchors.fill: parent
    friendsList: list
    noFriendsGO: empty
    friendsGO: list
    countText: count

    PopupFrame {
        titleKey: "friends"
        panelWidth: 1280
        panelHeight: 920

        Label {
            id: count
            anchors { left: parent.left; top: parent.top; topMargin: -104 }
            width: 180
            height: 60
            align: Text.AlignLeft
            color: Theme.quietText
        }
        ScrollList {
            id: list
            width: parent.width
            height: parent.height - invite.height - Theme.gap
            rowHeight: 136
            rowTemplate: FriendHolder {
                id: row
                profileImage: picture
                nameText: name
                playerStatusText: status
                onlineStatusImg: dot
                spectateBtn: watch
                inviteBtn: inviteToTable
                spectateCircleTransform: ring
                onlineDots: ["Icons/dot_offline", "Icons/dot_lobby", "Icons/dot_table"]

                Panel { anchors.fill: parent }
                TapArea {
                    objectName: "viewprofile"
                    width: parent.width - 520
                    height: parent.height
                    action: "viewprofile"

                    Avatar { id: picture; x: 20; y: 12; width: 112 }
                    Picture { id: dot; x: 100; y: 92; width: 36; height: 36 }
                    Label { id: name; x: 156; y: 16; width: parent.width - 176; height: 52; size: Theme.headingSize; align: Text.AlignLeft }
                    Label { id: status; x: 156; y: 72; width: parent.width - 176; height: 44; align: Text.AlignLeft; color: Theme.quietText }
                }
                Row {
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    spacing: 16

                    Button {
                        id: watch
                        objectName: "spectate"
                        width: 220
                        height: 96
                        tone: Theme.info
                        icon: "emoji:👁️"
                        textKey: "watch"
                        action: "spectate"

                        Picture {
                            id: ring
                            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                            width: 72
                            height: 72
                            sprite: "Icons/ring"
                            color: "#9cc7ff"
                        }
                    }
                    Button { id: inviteToTable; objectName: "invitefriend"; width: 220; height: 96; tone: Theme.go; textKey: "invite"; action: "invite" }
                    IconButton { objectName: "removefriend"; width: 96; tone: Theme.stop; icon: "Icons/close"; action: "removefriend" }
                }
            }
        }
        Column {
            id: empty
            anchors.centerIn: list
            spacing: Theme.gap

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 160; height: 160; sprite: "emoji:🤝" }
            Label { width: 900; wrap: true; textKey: "no_friends_yet"; color: Theme.quietText }
        }
        Button {
            id: invite
            objectName: "inviteafriend"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 520
            tone: Theme.bet
            icon: "emoji:🎁"
            textKey: "invite_friends_for_chips"
            action: "invite"
        }
    }
}
