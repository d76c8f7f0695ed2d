import QtQuick
import Quellmoor
import "../../../Lobby"

PrivateTablePopup {
    anchors.fill: parent
    mainChipsText: frame.chips
    mainGemText: frame.gems
    hostTableToggle: hostTab
    joinTableToggle: joinTab
    holdemToggle: holdemTab
    sitngoToggle: sitngoTab
    variationToggle: variationTab
    hostPanel: hosting
    joinPanel: joining
    holdem: holdemPanel
    sitngo: sitngoPanel
    variation: variationPanel
    inputField: code
    joinButton: join

    BalanceFrame {
        id: frame
        titleKey: "privateTable"
        panelHeight: 920

        Row {
            spacing: 12

            Tab { id: hostTab; width: 230; textKey: "private_host"; action: "hostjoin" }
            Tab { id: joinTab; width: 230; textKey: "private_join"; action: "hostjoin" }
        }
        Item {
            id: hosting
            anchors.fill: parent

            Row {
                anchors.right: parent.right
                spacing: 12

                Tab { id: holdemTab; textKey: "holdem"; action: "gamemodes" }
                Tab { id: sitngoTab; width: 270; textKey: "sitngo"; action: "gamemodes" }
                Tab { id: variationTab; width: 270; textKey: "variation"; action: "gamemodes" }
            }
            SelectCoins_Holdem_Private {
                id: holdemPanel
                anchors.fill: parent
                visible: false
                form: holdemChoice

                TableChoice { id: holdemChoice; hosts: true }
            }
            SelectCoins_SitNGo_Private {
                id: sitngoPanel
                anchors.fill: parent
                visible: false
                form: sitngoChoice

                TableChoice {
                    id: sitngoChoice
                    hosts: true
                    paysPrizes: true
                    stakeKey: "select_entry_fee"
                    hintAction: "info"
                }
            }
            SelectCoins_Variation_Private {
                id: variationPanel
                anchors.fill: parent
                visible: false
                form: variationChoice

                TableChoice { id: variationChoice; hosts: true; hintAction: "info" }
            }
        }
        Column {
            id: joining
            anchors { centerIn: parent; verticalCenterOffset: 40 }
            visible: false
            width: 760
            spacing: 36

            Picture { width: parent.width; height: 150; sprite: "emoji:🔑" }
            Label { width: parent.width; textKey: "private_join_note"; wrap: true; weight: Font.Medium }
            InputField {
                id: code
                width: parent.width
                align: Text.AlignHCenter
                maximumLength: 32
                placeholderKey: "private_code"
            }
            Button {
                id: join
                anchors.horizontalCenter: parent.horizontalCenter
                width: 500
                height: 124
                textKey: "private_join"
                size: Theme.titleSize
                action: "join"
            }
        }
    }
}
