import QtQuick
import Quellmoor

BuyIntoGame {
    anchors.fill: parent
    mainChipsText: chips.label; mainGemText: gems.label
    buyInCoinsText: amount; minCoinsText: least; maxCoinsText: most
    buyInSlider: slider; playBtn: play; buyBtn: buy

    PopupFrame {
        titleKey: "seat_buy_in_title"
        panelWidth: 1100
        panelHeight: 740

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            BalancePill { id: chips; color: Theme.night }
            BalancePill { id: gems; color: Theme.night; icon: "Icons/gem" }
        }
        Label { id: amount; y: 112; width: parent.width; size: 88; weight: Font.Bold; color: Theme.chips }
        IconButton { anchors.verticalCenter: slider.verticalCenter; icon: "Icons/minus"; action: "minus" }
        Slider {
            id: slider
            anchors.horizontalCenter: parent.horizontalCenter
            y: 240
            width: 760
            wholeNumbers: true
            calls: "OnUdateBuyInCoinsSlider"
            callsOnDrag: "PlaySoundOnSlide"
        }
        IconButton {
            anchors { right: parent.right; verticalCenter: slider.verticalCenter }
            icon: "Icons/plus"
            action: "plus"
        }
        Label { id: least; anchors { left: slider.left; top: slider.bottom } color: Theme.quietText }
        Label { id: most; anchors { right: slider.right; top: slider.bottom } color: Theme.quietText }
        Button {
            id: play
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 440
            textKey: "play"
            action: "takeseat"
        }
        Button { id: buy; anchors.fill: play; tone: Theme.bet; icon: "Icons/chip"; textKey: "buy"; action: "shop" }
    }
}
