import QtQuick
import Quellmoor

// What an offer tile shows: its title, what it gives, the badge, the countdown and the price.
Item {
    property alias titleKey: title.textKey
    readonly property alias header: header
    readonly property alias amounts: amounts
    readonly property alias badge: badge
    readonly property alias badgeText: badgeText
    readonly property alias countdown: countdown
    readonly property alias buy: buy

    anchors.fill: parent

    Picture { anchors.fill: parent; stretch: true; sprite: "Store/tile_gold" }
    Label { id: title; x: 24; y: 18; width: parent.width - 180; align: Text.AlignLeft; size: Theme.smallSize; color: Theme.chips; weight: Font.Bold }
    Label { id: header; x: 24; y: 52; width: parent.width - 180; align: Text.AlignLeft; size: Theme.headingSize; weight: Font.Bold }
    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 88; width: 180; height: 104; sprite: "Store/chips_6" }
    Label { id: amounts; x: 16; y: 192; width: parent.width - 32; height: 92; size: Theme.headingSize; weight: Font.Bold; sprites: ["Icons/gem"] }
    Rectangle {
        id: badge
        anchors { right: parent.right; rightMargin: 18; top: parent.top; topMargin: 18 }
        width: 130
        height: 130
        radius: 65
        color: Theme.stop
        border { width: 4; color: Qt.lighter(Theme.stop, 1.4) }
        rotation: 12

        Label { id: badgeText; anchors.fill: parent; anchors.margins: 10; size: 40; weight: Font.Black; lineHeight: 0.85 }
    }
    Label { id: countdown; y: 286; height: 30; width: parent.width; textKey: "offer_ends_in"; size: Theme.smallSize; color: Theme.quietText }
    Button {
        id: buy
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        width: parent.width - 60
        height: 100
        tone: Theme.bet
        size: Theme.bodySize
        action: "purchase"
    }
}
