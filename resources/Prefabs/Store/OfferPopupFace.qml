import QtQuick
import Quellmoor

// The frame of an offer that opens over the menu: what it gives, the badge, the countdown, the price.
PopupFrame {
    id: face

    property alias art: picture.sprite
    property color glow: Theme.chips
    // Shows the way to the rest of the shop.
    property bool checkout: false
    readonly property alias header: header
    readonly property alias amounts: amounts
    readonly property alias badge: badge
    readonly property alias badgeText: badgeText
    readonly property alias countdown: countdown
    readonly property alias buy: buy

    panelWidth: 1240
    panelHeight: 860

    Label { id: header; width: parent.width; height: 60; size: Theme.titleSize; weight: Font.Bold; color: face.glow }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        width: 420
        height: 250

        Picture { anchors.centerIn: parent; width: 420; height: 420; sprite: "Table/rays"; opacity: 0.35 }
        Picture { id: picture; anchors.fill: parent; sprite: "Store/chips_6" }
    }
    Rectangle {
        id: badge
        x: parent.width / 2 + 200
        y: 80
        width: 170
        height: 170
        radius: 85
        color: Theme.stop
        rotation: 12
        border { width: 5; color: Qt.lighter(Theme.stop, 1.4) }

        Label { id: badgeText; anchors.fill: parent; anchors.margins: 12; size: 52; weight: Font.Black; lineHeight: 0.85 }
    }
    Label { id: amounts; y: 330; width: parent.width; height: 150; size: 56; weight: Font.Bold; sprites: ["Icons/gem"] }
    Label { id: countdown; y: 486; width: parent.width; height: 40; textKey: "offer_ends_in"; color: Theme.quietText }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap

        Button { visible: face.checkout; width: 360; tone: Theme.neutral; textKey: "more_offers"; action: "checkout" }
        Button { id: buy; width: 480; tone: Theme.bet; action: "purchase" }
    }
}
