import QtQuick
import Quellmoor

// A short notice over whatever is open: a challenge has been completed.
ChallengeCompletePopup {
    anchors.fill: parent
    challengeText: line
    autoDeclineText: countdown

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
        width: 1000
        height: 224
        color: Theme.panel
        border { width: 3; color: Theme.good }

        Picture { x: 28; y: 56; width: 112; height: 112; sprite: "emoji:🏅" }
        Label { x: 164; y: 18; width: parent.width - 300; height: 44; align: Text.AlignLeft; textKey: "challenge_completed"; color: Theme.good; weight: Font.Bold }
        Label { id: line; x: 164; y: 66; width: parent.width - 300; height: 64; align: Text.AlignLeft; size: Theme.headingSize; weight: Font.Bold }
        Label { id: countdown; x: 164; y: 150; width: parent.width - 300; height: 40; align: Text.AlignLeft; textKey: "closes_in_seconds"; size: Theme.smallSize; color: Theme.quietText }
        IconButton {
            objectName: "closenotice"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            width: 88
            icon: "Icons/close"
            action: "close"
        }
    }
}
