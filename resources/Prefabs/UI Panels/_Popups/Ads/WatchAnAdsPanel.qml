import QtQuick
import Quellmoor

VideoPanelHandler {
    anchors.fill: parent
    bodyText: body
    viewsSlider: bar
    markerTemplate: VideoMilestone {
        id: marker

        rewardText: reward
        levelText: count

        Rectangle {
            x: -26
            y: -26
            width: 52
            height: 52
            radius: 26
            color: marker.reached ? Theme.go : Theme.night
            border { width: 3; color: marker.reached ? Theme.good : Theme.line }

            Label { id: count; anchors.fill: parent; size: Theme.smallSize; weight: Font.Bold }
        }
        Label { id: reward; x: -90; y: -92; width: 180; size: Theme.smallSize + 4; weight: Font.Bold; color: marker.reached ? Theme.good : Theme.chips }
        Picture { x: -18; y: 34; width: 36; height: 36; sprite: "Icons/check"; visible: marker.reached }
    }

    PopupFrame {
        titleKey: "free_chips_title"
        panelWidth: 1200
        panelHeight: 760

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 180; height: 150; sprite: "emoji:🎬" }
        Label { id: body; y: 160; width: parent.width; height: 70; size: Theme.headingSize; weight: Font.Bold; color: Theme.chips }
        Label { y: 250; width: parent.width; textKey: "videos_today"; color: Theme.quietText }
        SliderBase {
            id: bar
            anchors.horizontalCenter: parent.horizontalCenter
            y: 350
            width: 900
            height: 60
            enabled: false

            Rectangle {
                anchors.centerIn: parent
                width: parent.width + 24
                height: 24
                radius: 12
                color: Theme.night
                border { width: 2; color: Theme.line }

                Rectangle {
                    x: 2
                    y: 2
                    width: Math.max(bar.fraction * (parent.width - 4), height)
                    height: parent.height - 4
                    radius: height / 2
                    color: Theme.go
                    visible: bar.fraction > 0
                }
            }
        }
        Button {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 480
            tone: Theme.info
            icon: "emoji:▶️"
            textKey: "watch_an_ad"
            action: "watchad"
        }
    }
}
