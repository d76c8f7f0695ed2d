import QtQuick
import Quellmoor

// One pack of the shop: its picture, what it gives, and a button with its price.
InAppDataHolder {
    id: tile
    objectName: "shopTile"

    width: 236
    height: 420
    gemsSprite: picture
    baseBGImage: base
    coinsText: amount
    priceText: price.label
    blackVIPPanel: points
    popularGO: popular
    baseSprites: ["Store/tile_gems", "Store/tile_chips"]
    vipBaseSprites: ["Store/tile_bronze", "Store/tile_silver", "Store/tile_gold"]
    gemsSprites: ["Store/gems_1", "Store/gems_2", "Store/gems_3", "Store/gems_4", "Store/gems_5", "Store/gems_6"]
    coinsSprites: ["Store/chips_1", "Store/chips_2", "Store/chips_3", "Store/chips_4", "Store/chips_5", "Store/chips_6"]

    Picture { id: base; anchors.fill: parent; stretch: true }
    Picture { id: picture; x: 12; y: 40; width: parent.width - 24; height: 160 }
    Label {
        id: amount
        x: 10
        y: 214
        width: parent.width - 20
        height: 90
        size: Theme.headingSize
        weight: Font.Bold
        lineHeight: 0.85
    }
    Label {
        id: points
        x: 12
        y: 304
        width: parent.width - 24
        height: 28
        size: Theme.smallSize
        color: Theme.quietText
    }
    Button {
        id: price
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: parent.width - 28
        height: 76
        padding: 10
        size: Theme.bodySize
        sprites: ["Icons/gem"]
        tone: tile.inAppType === InAppDataHolder.Gems ? Theme.go : Theme.info
        calls: "BuyCoins"
    }
    Rectangle {
        id: popular
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -18 }
        width: badge.implicitWidth + 36
        height: 44
        radius: 22
        color: Theme.stop
        border { width: 2; color: Qt.lighter(Theme.stop, 1.4) }

        Label { id: badge; anchors.centerIn: parent; textKey: "popular"; size: Theme.smallSize; weight: Font.Bold }
    }
}
