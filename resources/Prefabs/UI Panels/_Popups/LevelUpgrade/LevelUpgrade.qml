import QtQuick
import Quellmoor
import "../../../Store"

LevelUpgradePanel {
    anchors.fill: parent
    levelText: level
    rewardParent: rewards
    rewardTemplate: LevelRewardLine {}

    PopupFrame {
        titleKey: "level_up_title"
        panelWidth: 1100
        panelHeight: 880

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 240

            Picture { anchors.centerIn: parent; width: 360; height: 360; sprite: "Table/rays"; opacity: 0.5 }
            Picture { anchors.fill: parent; sprite: "Icons/level" }
            Label { id: level; anchors.fill: parent; anchors.topMargin: 20; size: 90; weight: Font.Black }
        }
        Label { y: 250; width: parent.width; height: 50; textKey: "level_up_body"; color: Theme.quietText }
        ScrollView {
            y: 316
            width: parent.width
            height: 216
            contentHeight: rewards.height

            Flow {
                id: rewards
                x: (parent.width - width) / 2
                width: Math.min(1000, children.length * 324 - 24)
                spacing: 24
            }
        }
        Button {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 440
            textKey: "collect"
            action: "close"
        }
    }
}
