import QtQuick
import Quellmoor
import "../../../Lobby"

SelectCoins_Events {
    anchors.fill: parent
    form: choice
    mainChipsText: frame.chips
    mainGemText: frame.gems
    resetInText: countdown
    game_1_Toggle: first
    game_2_Toggle: second

    BalanceFrame {
        id: frame
        titleKey: "events"
        panelHeight: 920

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Tab { id: first; width: 400; calls: "UpdateToggles" }
            Tab { id: second; width: 400; calls: "UpdateToggles" }
        }
        Label { id: countdown; anchors.right: parent.right; width: 240; height: 88; size: 28; color: Theme.quietText }
        TableChoice { id: choice }
    }
}
