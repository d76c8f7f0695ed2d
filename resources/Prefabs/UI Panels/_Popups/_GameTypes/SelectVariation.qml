import QtQuick
import Quellmoor

// The dealer picks the game of the next hands from what the server offers, before the bar runs out.
ChooseVariationHandler {
    anchors.fill: parent
    entriesParent: entries
    timeSlider: timeBar
    selectVariationHandler: SelectVariationHandler {
        id: entry

        width: 340
        height: 480
        visible: false
        button: pick
        icons: [spade, heart, diamond, club, star]
        nameText: name
        hintText: hint

        ButtonBase {
            id: pick
            objectName: "chooseVariation"
            anchors.fill: parent
            calls: "OnButtonClick"

            Rectangle {
                anchors { fill: parent; margins: pick.pressed ? 6 : 0 }
                radius: Theme.radius
                color: pick.interactable ? Theme.raised : Theme.disabled
                border { width: 3; color: pick.pressed ? Theme.chips : Theme.line }
            }
        }
        Item {
            x: (parent.width - width) / 2
            y: 32
            width: 144
            height: 144

            Picture { id: spade; anchors.fill: parent; visible: false; sprite: "Table/variation_1" }
            Picture { id: heart; anchors.fill: parent; visible: false; sprite: "Table/variation_2" }
            Picture { id: diamond; anchors.fill: parent; visible: false; sprite: "Table/variation_3" }
            Picture { id: club; anchors.fill: parent; visible: false; sprite: "Table/variation_4" }
            Picture { id: star; anchors.fill: parent; visible: false; sprite: "Table/variation_5" }
        }
        Label { id: name; x: 16; y: 200; width: parent.width - 32; height: 64; size: Theme.headingSize; weight: Font.Bold; shrink: true }
        Label {
            id: hint
            x: 24; y: 272
            width: parent.width - 48
            height: 164
            wrap: true
            shrink: true
            verticalAlign: Text.AlignTop
            size: Theme.smallSize
            color: Theme.quietText
        }
    }

    PopupFrame {
        titleKey: "choose_variation"
        panelWidth: 1560
        panelHeight: 820

        Row {
            id: entries
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
        }
        Item {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 64

            Label { id: left; width: 360; height: parent.height; align: Text.AlignLeft; textKey: "choose_variation_time"; size: Theme.smallSize; color: Theme.quietText }
            Bar { id: timeBar; x: left.width; width: parent.width - left.width; height: 24; anchors.verticalCenter: parent.verticalCenter; color: Theme.chips; trackColor: Theme.night }
        }
    }
}
