import QtQuick
import Quellmoor

// A friend's invitation to a table, which closes by itself after ten seconds.
InviteFriendResponder {
    anchors.fill: parent
    profileImage: picture
    msgText: message
    acceptBtn: accept
    declineBtn: decline
    autoDeclineText: countdown

    PopupFrame {
        titleKey: "table_invitation"
        panelWidth: 1000
        panelHeight: 680
        closable: false

        Avatar { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 140; ringColor: Theme.chips }
        Label { id: message; y: 156; width: parent.width; height: 120; wrap: true; shrink: true; size: Theme.headingSize }
        Label { id: countdown; y: 284; width: parent.width; height: 40; size: Theme.smallSize; color: Theme.quietText }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            Button { id: decline; objectName: "declineinvite"; width: 320; tone: Theme.stop; textKey: "decline"; action: "decline" }
            Button { id: accept; objectName: "acceptinvite"; width: 320; tone: Theme.go; textKey: "join"; action: "accept" }
        }
    }
}
