import QtQuick
import Quellmoor

WelcomeBonusHandler {
    anchors.fill: parent
    chipgemText: amounts
    collectBtn: collect
    closeBtn: frame.closeButton

    PopupFrame {
        id: frame
        titleKey: "welcome_title"
        panelWidth: 1040
        panelHeight: 720

        Item {
            id: art
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 220

            Picture { anchors.centerIn: parent; width: 300; height: 300; sprite: "Table/rays"; opacity: 0.45 }
            Picture { x: 20; y: 40; width: 170; height: 170; sprite: "Icons/chip" }
            Picture { x: 150; y: 60; width: 140; height: 140; sprite: "Icons/gem" }
        }
        Label { id: body; y: 236; width: parent.width; wrap: true; textKey: "welcome_body"; color: Theme.quietText }
        Label { id: amounts; y: 320; width: parent.width; height: 80; size: 56; weight: Font.Bold; color: Theme.chips; sprites: ["Icons/gem"] }
        Button {
            id: collect
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 440
            textKey: "collect"
            action: "collect"
        }
    }
}
