import QtQuick
import Quellmoor

// Every widget of the kit on one screen.
Backdrop {
    PopupFrame {
        panelWidth: 1800
        panelHeight: 1000
        title.text: "Widget kit"

        Column {
            spacing: 30

            Row {
                spacing: Theme.gap
                Button { width: 250; text: "Fold"; tone: Theme.stop; action: "fold" }
                Button { width: 280; markup: "Call <size=25>$400" }
                Button { width: 250; markup: "25 <sprite=0>"; sprites: ["Icons/gem"]; tone: Theme.bet }
                Button { width: 250; text: "Disabled"; icon: "Icons/lock"; interactable: false }
            }
            Row {
                spacing: Theme.gap
                Tab { text: "Chips"; isOn: true }
                Tab { objectName: "gems"; text: "Gems" }
                Switch { anchors.verticalCenter: parent.verticalCenter; isOn: true }
                CheckBox { width: 300; text: "Auto re-buy"; isOn: true }
            }
            Slider { objectName: "slider"; width: 1100; maxValue: 10; value: 4; wholeNumbers: true }
            Row {
                spacing: Theme.gap
                InputField { objectName: "field"; width: 520; placeholderKey: "language" }
                Avatar { sprite: "Avatars/1"; ringColor: Theme.chips }
                Avatar { sprite: "Faces/2" }
                IconButton { icon: "emoji:🎁" }
                Picture { width: 100; height: 100; sprite: "Icons/vip_gold" }
            }
            Bar { width: 1100; value: 0.65 }
            Row {
                spacing: 40
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    markup: "<s><size=70%>$ 5.00</s></size>   <color=#f5c24b>$ 4.00</color> and <color=#FFFFFF88>faint"
                    size: Theme.titleSize
                }
                BalancePill {
                    width: 300
                    endInset: 76
                    label.text: "$1.24M"
                    IconButton {
                        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                        width: 60
                        tone: Theme.go
                        icon: "Icons/plus"
                        action: "add"
                    }
                }
                BalancePill { width: 200; icon: "Icons/gem"; label.text: "340" }
            }
            Row {
                spacing: 60
                Label { text: "الرهان $1.5K/$3K الآن"; size: Theme.titleSize }
                Label { width: 400; text: "A line that has to shrink until it fits" }
                Label { width: 150; text: "A line that is cut short" }
            }
        }
        ScrollList {
            objectName: "list"
            anchors.right: parent.right
            width: 520
            height: parent.height
            rowTemplate: Button { tone: Theme.neutral }
        }
    }
}
