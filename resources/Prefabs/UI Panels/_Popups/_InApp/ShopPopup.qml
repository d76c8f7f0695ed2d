import QtQuick
import Quellmoor
import "../../../Store"

InAppPanelManager {
    id: shop

    anchors.fill: parent
    mainChipsText: chips.label
    mainGemsText: gems.label
    chipTransform: chips.picture
    vipSlider: bar
    vip_types: [bronze, silver, gold]
    infoPanel: nextTier
    gemsPackHandler: gemPacks
    dailyBonusCoinsTransform: daily
    dailyBonusCoinsParent: frame.panel

    // A marker on the VIP bar at `fraction` of its length.
    component Marker: Item {
        property real fraction
        property alias icon: mark.sprite
        property alias textKey: name.textKey

        x: bar.inset + fraction * bar.travel
        y: bar.height / 2
        Picture { id: mark; x: -34; y: -34; width: 68; height: 68 }
        Label { id: name; x: -80; y: -84; width: 160; size: Theme.smallSize; color: Theme.quietText }
    }

    PopupFrame {
        id: frame
        titleKey: "shop"
        panelWidth: 1840
        panelHeight: 1020

        BalancePill { id: chips; y: 30; width: 330 }
        BalancePill { id: gems; x: 354; y: 30; width: 250; icon: "Icons/gem" }

        Item {
            x: 670
            width: parent.width - x
            height: 150

            SliderBase {
                id: bar

                readonly property real travel: width - 2 * inset

                anchors { left: parent.left; right: parent.right; rightMargin: 40 }
                y: 38
                height: 80
                inset: 20
                enabled: false

                Rectangle {
                    anchors.centerIn: parent
                    width: bar.travel + height
                    height: 22
                    radius: height / 2
                    color: Theme.night
                    border { width: 2; color: Theme.line }

                    Rectangle {
                        x: 2
                        y: 2
                        width: Math.max(bar.fraction * bar.travel + parent.height - 4, height)
                        height: parent.height - 4
                        radius: height / 2
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#d08a4b" }
                            GradientStop { position: 0.6; color: "#d6dce8" }
                            GradientStop { position: 1; color: Theme.chips }
                        }
                    }
                }
                Marker { id: bronze; fraction: 0.5; icon: "Icons/vip_bronze"; textKey: "Bronze" }
                Marker { id: silver; fraction: 0.75; icon: "Icons/vip_silver"; textKey: "Silver" }
                Marker { id: gold; fraction: 1; icon: "Icons/vip_gold"; textKey: "Gold" }
            }
        }
        Label {
            id: nextTier
            width: 520
            textKey: "vip_next_tier"
            size: Theme.smallSize
            color: Theme.chips
        }

        Label { y: 136; textKey: "shop_gems"; size: Theme.bodySize; weight: Font.Bold; color: Theme.gems }
        Row {
            id: gemRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 182
            spacing: 22
        }
        GemsPackHandler { id: gemPacks; gemsParent: gemRow; tileTemplate: ShopTile { inAppType: InAppDataHolder.Gems } }

        Label { y: 474; textKey: "shop_chips"; size: Theme.bodySize; weight: Font.Bold; color: Theme.chips }
        Row {
            id: chipRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 520
            spacing: 14

            DailybonusHandler {
                id: daily
                width: 236
                height: 280
                priceText: collect.label
                chipsText: dailyChips
                timePanelGO: wait
                timeRemainingText: waitText
                bonusBtn: collect

                Picture { anchors.fill: parent; stretch: true; sprite: "Store/tile_chips" }
                Label { x: 12; y: 14; width: parent.width - 24; textKey: "daily_bonus"; size: Theme.bodySize; weight: Font.Bold }
                Picture { x: 78; y: 52; width: 80; height: 62; sprite: "emoji:🎁" }
                Label { id: dailyChips; x: 12; y: 116; width: parent.width - 24; size: Theme.headingSize; weight: Font.Bold; color: Theme.chips }
                Rectangle {
                    id: wait
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: collect.top; bottomMargin: 4 }
                    width: parent.width - 28
                    height: 34
                    radius: 18
                    color: Theme.night

                    Label { id: waitText; anchors.fill: parent; size: Theme.smallSize; color: Theme.quietText }
                }
                Button {
                    id: collect
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                    width: parent.width - 28
                    height: 68
                    padding: 10
                    size: Theme.bodySize
                    action: "dailybonus"
                }
            }
        }
        ChipsPackHandler { chipsParent: chipRow; tileTemplate: ShopTile { inAppType: InAppDataHolder.Chips } }
    }
}
