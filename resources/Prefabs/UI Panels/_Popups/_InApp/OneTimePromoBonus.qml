import QtQuick
import Quellmoor

OneTimePromoManager {
    anchors.fill: parent
    chipsText_Purchase: packageChips
    chipsText_Ads: videoChips
    packageGO: packageHalf
    closeButton: frame.closeButton
    adsButton: watch
    purchaseBtn: buy

    // One of the two ways to more chips.
    component Half: Panel {
        property alias icon: picture.sprite
        property alias captionKey: caption.textKey
        default property alias content: below.data

        width: (parent.width - Theme.gap) / 2
        height: parent.height
        color: Theme.night

        Label { id: caption; x: 24; y: 20; width: parent.width - 48; textKey: ""; size: Theme.headingSize; weight: Font.Bold }
        Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 84; width: 170; height: 170 }
        Item { id: below; anchors { fill: parent; topMargin: 270; margins: 24 } }
    }

    PopupFrame {
        id: frame
        titleKey: "promo_title"
        panelWidth: 1240
        panelHeight: 780

        Label { width: parent.width; height: 60; textKey: "promo_body"; color: Theme.quietText; wrap: true }
        Row {
            y: 80
            width: parent.width
            height: parent.height - 80
            spacing: Theme.gap

            Half {
                id: packageHalf
                icon: "Store/chips_6"
                captionKey: "promo_once"

                Label { id: packageChips; width: parent.width; height: 70; size: 56; weight: Font.Bold; color: Theme.chips }
                Button {
                    id: buy
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 400
                    tone: Theme.bet
                    action: "purchase"
                }
            }
            Half {
                icon: "emoji:🎬"
                captionKey: "promo_video"

                Label { id: videoChips; width: parent.width; height: 70; size: 56; weight: Font.Bold; color: Theme.chips }
                Button {
                    id: watch
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 400
                    tone: Theme.info
                    icon: "emoji:▶️"
                    textKey: "watch_an_ad"
                    action: "ads"
                }
            }
        }
    }
}
