import QtQuick
import Quellmoor

// The gifts that one player can buy for another at the table.
GiftManager {
    anchors.fill: parent
    giftParent: gifts
    giftButtonTemplate: GiftHolder {
        width: 200
        height: 200
        giftTransform: place

        TapArea {
            objectName: "gift"
            anchors.fill: parent
            action: "send"

            Panel { anchors.fill: parent }
            Item {
                id: place
                x: (parent.width - 64 * scale) / 2
                y: 22
                width: 64
                height: 64
                scale: 1.4
                transformOrigin: Item.TopLeft
            }
        }
    }

    PopupFrame {
        titleKey: "gifts"
        panelWidth: 1200
        panelHeight: 640

        Flow { id: gifts; anchors.horizontalCenter: parent.horizontalCenter; width: 1064; spacing: 16 }
    }
}
