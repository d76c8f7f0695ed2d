import QtQuick
import Quellmoor

// A friend request from another player, which declines itself after ten seconds. While it is up,
// its frame stands in the popup layer, so its buttons name the prompt as their receiver.
FriendRequestResponder {
    id: prompt
    anchors.fill: parent
    frame: frame
    profileImage: picture
    msgText: message
    acceptBtn: accept
    declineBtn: decline
    autoDeclineText: countdown

    PopupFrame {
        id: frame
        titleKey: "friend_request"
        panelWidth: 980
        panelHeight: 660
        closable: false

        Avatar { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 140; ringColor: Theme.good }
        Label { id: message; y: 156; width: parent.width; height: 110; wrap: true; shrink: true; size: Theme.headingSize }
        Label { id: countdown; y: 270; width: parent.width; height: 40; size: Theme.smallSize; color: Theme.quietText }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.margin

            Button { id: decline; objectName: "decline"; width: 320; tone: Theme.stop; textKey: "decline"; action: "decline"; target: prompt }
            Button { id: accept; objectName: "accept"; width: 320; tone: Theme.go; textKey: "accept"; action: "accept"; target: prompt }
        }
    }
}
