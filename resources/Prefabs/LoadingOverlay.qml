import QtQuick
import Quellmoor

LoadingManager {
    anchors.fill: parent
    loadingText: status
    hintText: hint

    Backdrop {}
    Blocker {}
    Column {
        anchors.centerIn: parent
        width: 1300
        spacing: 44

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 168
            height: 168
            sprite: "Icons/chip"

            Rotate { axis: 150 }
        }
        Label { id: status; width: parent.width; size: Theme.titleSize; weight: Font.Bold }
        Label { id: hint; width: parent.width; wrap: true; color: Theme.quietText }
    }
}
