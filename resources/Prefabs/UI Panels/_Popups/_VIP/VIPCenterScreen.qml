import QtQuick
import Quellmoor

VIPCenterHandler {
    id: centre

    readonly property var rowKeys: ["vip_row_gems", "vip_row_daily", "vip_row_spin", "vip_row_strength",
                                    "vip_row_tournament", "vip_row_valid"]
    readonly property real rowHeight: 68
    readonly property real firstRow: 132

    anchors.fill: parent
    infoGO: info
    vipTypeText: heading
    bronzeVIP: bronze
    silverVIP: silver
    goldVIP: gold

    // One tier's column: its button on top, its six benefits below.
    component TierColumn: VIPDetails {
        id: column

        property string tier
        property alias icon: badge.sprite
        readonly property bool shown: centre.shownTier === tier

        width: 300
        height: parent.height
        gemsbonusText: onPurchase
        dailybonusText: onDaily
        luckySpinText: onSpin
        cardStrengthText: strength
        tournamententryText: tournament
        expiryDateText: valid

        Rectangle {
            y: 0
            width: parent.width
            height: parent.height
            radius: Theme.radius
            color: column.shown ? Theme.raised : "transparent"
            border { width: column.shown ? 3 : 0; color: Theme.chips }
        }
        TapArea {
            objectName: column.tier
            width: parent.width
            height: 128
            action: column.tier

            Picture { id: badge; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 76; height: 76; color: column.shown ? "white" : "grey" }
            Label {
                y: 92
                width: parent.width
                textKey: column.tier
                weight: Font.Bold
                color: column.shown ? Theme.text : Theme.quietText
            }
        }
        Value { id: onPurchase; row: 0 }
        Value { id: onDaily; row: 1 }
        Value { id: onSpin; row: 2 }
        Value { id: strength; row: 3 }
        Value { id: tournament; row: 4 }
        Value { id: valid; row: 5 }
    }
    component Value: Label {
        property int row

        y: centre.firstRow + row * centre.rowHeight
        width: 300
        height: centre.rowHeight
        size: Theme.headingSize
        weight: Font.Bold
        color: parent.shown ? Theme.chips : Theme.text
    }

    PopupFrame {
        id: frame
        titleKey: "vip_centre"
        panelWidth: 1560
        panelHeight: 960

        Label { id: heading; width: parent.width; height: 48; size: Theme.headingSize; weight: Font.Bold; color: Theme.chips }
        Item {
            id: table
            y: 70
            width: parent.width
            height: centre.firstRow + centre.rowKeys.length * centre.rowHeight + 10

            Repeater {
                model: centre.rowKeys

                Item {
                    y: centre.firstRow + index * centre.rowHeight
                    width: table.width
                    height: centre.rowHeight

                    Rectangle { anchors.fill: parent; radius: 16; color: index % 2 ? "transparent" : Theme.night; opacity: 0.6 }
                    Label { x: 24; width: 470; height: parent.height; align: Text.AlignLeft; textKey: modelData; color: Theme.quietText }
                }
            }
            Row {
                x: 510
                height: parent.height
                spacing: 20

                TierColumn { id: bronze; tier: "bronze"; icon: "Icons/vip_bronze" }
                TierColumn { id: silver; tier: "silver"; icon: "Icons/vip_silver" }
                TierColumn { id: gold; tier: "gold"; icon: "Icons/vip_gold" }
            }
        }
        IconButton {
            anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 8 }
            icon: "Icons/info"
            action: "info"
        }
        Button {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 480
            tone: Theme.bet
            icon: "Icons/gem"
            textKey: "get_vip"
            action: "getvip"
        }
    }
    Item {
        id: info
        anchors.fill: parent

        PopupFrame {
            titleKey: "vip_about_title"
            panelWidth: 1100
            panelHeight: 500
            closeButton.action: "closeinfo"

            Label { width: parent.width; height: parent.height; wrap: true; textKey: "vip_about_body"; align: Text.AlignLeft; verticalAlign: Text.AlignTop }
        }
    }
}
