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
        panelHeight: 920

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

        Row {
            y: 136
            spacing: 16

            Tab { id: gemsTab; objectName: "gemsTab"; width: 260; textKey: "shop_gems"; isOn: true }
            Tab { id: chipsTab; objectName: "chipsTab"; width: 320; textKey: "shop_chips" }
            Tab { id: offersTab; objectName: "offersTab"; width: 260; textKey: "shop_offers" }
        }
        // A row wider than the panel scrolls sideways.
        ScrollView {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 250
            width: Math.min(gemRow.width, parent.width)
            height: gemRow.height + 14
            contentWidth: gemRow.width
            visible: gemsTab.isOn

            Row { id: gemRow; spacing: 22 }
        }
        GemsPackHandler { id: gemPacks; gemsParent: gemRow; tileTemplate: ShopTile { inAppType: InAppDataHolder.Gems } }

        ScrollView {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 250
            width: Math.min(chipRow.width, parent.width)
            height: chipRow.height + 14
            contentWidth: chipRow.width
            visible: chipsTab.isOn

            Row {
                id: chipRow
                spacing: 14

                DailybonusHandler {
                    id: daily
                    width: 236
                    height: 420
                    priceText: collect.label
                    chipsText: dailyChips
                    timePanelGO: wait
                    timeRemainingText: waitText
                    bonusBtn: collect

                    Picture { anchors.fill: parent; stretch: true; sprite: "Store/tile_chips" }
                    Label { x: 12; y: 14; width: parent.width - 24; textKey: "daily_bonus"; size: Theme.bodySize; weight: Font.Bold }
                    Picture { x: 48; y: 70; width: 140; height: 130; sprite: "emoji:🎁" }
                    Label { id: dailyChips; x: 12; y: 230; width: parent.width - 24; size: Theme.headingSize; weight: Font.Bold; color: Theme.chips }
                    Rectangle {
                        id: wait
                        visible: false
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
        }
        // Starts when its tab is first shown, so that the shop opens on the gems alone.
        ChipsPackHandler {
            visible: chipsTab.isOn
            chipsParent: chipRow
            tileTemplate: ShopTile { inAppType: InAppDataHolder.Chips }
        }

        Row {
            id: offers
            anchors.horizontalCenter: parent.horizontalCenter
            y: 250
            spacing: 40
            visible: offersTab.isOn

            DailyOfferHandler {
                id: dailyOffer
                width: 600
                height: 440
                headerText: dailyFace.header; offerText: dailyFace.amounts; endSoonLP: dailyFace.countdown
                discountText: dailyFace.badgeText; discountParentGO: dailyFace.badge; purchaseBtn: dailyFace.buy

                OfferFace { id: dailyFace; titleKey: "daily_offer" }
            }
            SpecialOfferHandler {
                id: saleOffer
                width: 600
                height: 440
                headerText: saleFace.header; offerText: saleFace.amounts; endSoonLP: saleFace.countdown
                discountText: saleFace.badgeText; discountParentGO: saleFace.badge; purchaseBtn: saleFace.buy

                OfferFace { id: saleFace; titleKey: "sale_offer" }
            }
        }
        Label {
            y: 420
            width: parent.width
            visible: offersTab.isOn && !dailyOffer.visible && !saleOffer.visible
            textKey: "no_offers"
            color: Theme.quietText
        }
    }
}
