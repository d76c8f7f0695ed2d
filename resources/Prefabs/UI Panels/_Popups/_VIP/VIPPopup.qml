import QtQuick
import Quellmoor

ShowVIPPopup {
    anchors.fill: parent
    vipobjs: [bronze, silver, gold]
    benefitsText: benefits

    PopupFrame {
        titleKey: "vip_popup_title"
        panelWidth: 1000
        panelHeight: 700

        Item {
            id: badges
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 220

            Picture { anchors.fill: parent; sprite: "Table/rays"; opacity: 0.5; scale: 1.5 }
            Picture { anchors.centerIn: parent; width: 150; height: 150; sprite: "emoji:👑"; visible: !bronze.visible && !silver.visible && !gold.visible }
            Picture { id: bronze; anchors.fill: parent; sprite: "Icons/vip_bronze"; visible: false }
            Picture { id: silver; anchors.fill: parent; sprite: "Icons/vip_silver"; visible: false }
            Picture { id: gold; anchors.fill: parent; sprite: "Icons/vip_gold"; visible: false }
        }
        Label {
            id: benefits
            anchors { top: badges.bottom; topMargin: 24; bottom: ok.top; bottomMargin: 24 }
            width: parent.width
            wrap: true
            size: Theme.headingSize
        }
        Button { id: ok; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } textKey: "ok"; action: "close" }
    }
}
