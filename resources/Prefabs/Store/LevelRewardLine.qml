import QtQuick
import Quellmoor

// One part of a level's reward: its chips or its gems.
LevelRewardPanel {
    width: 300
    height: 96
    rewardImage: picture
    rewardText: amount
    rewardSprites: ["Icons/chip", "Icons/gem"]

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.night; border { width: 2; color: Theme.line } }
    Picture { id: picture; x: 14; y: 14; width: 68; height: 68 }
    Label { id: amount; x: 92; width: parent.width - 112; height: parent.height; size: Theme.headingSize; weight: Font.Bold; color: Theme.chips }
}
