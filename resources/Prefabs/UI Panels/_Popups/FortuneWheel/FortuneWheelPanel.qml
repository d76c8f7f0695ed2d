import QtQuick
import Quellmoor

LuckySpinPanel {
    id: spin

    anchors.fill: parent
    wheelInnerTransform: inner
    wheelInnerTextParent: inner
    wheelInnerText: Label {
        x: (inner.width - width) / 2
        y: (inner.height - height) / 2
        width: 420
        height: 420
        verticalAlign: Text.AlignTop
        size: 40
        weight: Font.Black
    }
    wheelOuterTransform: outer
    wheelOuterTextParent: outer
    wheelOuterText: Label {
        x: (outer.width - width) / 2
        y: (outer.height - height) / 2
        width: 760
        height: 760
        verticalAlign: Text.AlignTop
        size: 36
        weight: Font.Black
        color: Theme.chips
    }
    wheelMultiplierTransform: badge
    multiplierText: badgeText
    wheelAnimator: lights
    effectGO: effect
    spinPanel: free
    waitPanel: waiting
    spinBtn: spinButton
    spinBtn_wait: skipButton
    closeBtn: frame.closeButton
    tabImgs: [gemsTab.highlight, videoTab.highlight]
    spinTimerText: timer
    gemsReqText: price
    mainChipsText: balances
    currentWinningText: prizeLine.value
    totalWinningText: totalLine.value
    vipBonusText: vipLine.value
    dailyStreakText: streakLine.value
    paths: [day1, day2, day3, day4, day5, day6, day7]
    arrowTransform: arrow
    dailyLoginPercent: arrowText

    // A line of the result: what it is, and what it adds.
    component Result: Item {
        property alias captionKey: caption.textKey
        property alias value: amount
        property color tone: Theme.text

        width: 760
        height: 60

        Rectangle { anchors.fill: parent; radius: 16; color: Theme.night; opacity: 0.7 }
        Label { id: caption; x: 24; width: 400; height: parent.height; align: Text.AlignLeft; color: Theme.quietText }
        Label { id: amount; x: 400; width: 336; height: parent.height; align: Text.AlignRight; size: Theme.headingSize; weight: Font.Bold; color: parent.tone; text: "-" }
    }
    // A day of the login streak on the arrow's track.
    component Day: Item {
        property int day

        width: 92
        height: 80

        Rectangle {
            anchors.centerIn: parent
            width: 60
            height: 60
            radius: 30
            color: Theme.night
            border { width: 3; color: Theme.line }
        }
        Label { anchors.fill: parent; text: parent.day; size: Theme.smallSize; weight: Font.Bold }
    }
    // Lights the gems tab or the video tab of the wait panel.
    component WayTab: TapArea {
        property alias icon: picture.sprite
        property alias textKey: caption.textKey
        readonly property alias highlight: glow

        width: 360
        height: 96
        action: "tabs"

        Rectangle { anchors.fill: parent; radius: 48; color: Theme.raised; border { width: 2; color: Theme.line } }
        Rectangle { id: glow; anchors.fill: parent; radius: 48; color: Theme.info; border { width: 3; color: Theme.progress } }
        Picture { id: picture; x: 22; y: 18; width: 60; height: 60 }
        Label { id: caption; x: 90; width: parent.width - 110; height: parent.height; weight: Font.Bold }
    }

    AnimationPlayer {
        id: lights
        initial: "play_1"

        Clip { name: "idle"; length: 1; Track { target: bulbs; property: "phase"; keys: [[0, 0], [1, 0]] } }
        Clip { name: "play_1"; length: 1.2; loop: true; Track { target: bulbs; property: "phase"; keys: [[0, 0], [0.6, 1], [1.2, 0]] } }
        Clip { name: "play_2"; length: 0.6; loop: true; Track { target: bulbs; property: "phase"; keys: [[0, 0], [0.3, 1], [0.6, 0]] } }
    }

    PopupFrame {
        id: frame
        titleKey: "lucky_spin_title"
        panelWidth: 1820
        panelHeight: 1040

        Item {
            id: wheel
            x: 0
            y: -10
            width: 840
            height: 840

            Picture { id: outer; anchors.fill: parent; sprite: "Store/wheel_outer" }
            Item {
                id: bulbs

                property real phase

                anchors.fill: parent
                Repeater {
                    model: 16

                    Rectangle {
                        readonly property real angle: (index + 0.5) * Math.PI / 8
                        x: 420 + 411 * Math.sin(angle) - 9
                        y: 420 - 411 * Math.cos(angle) - 9
                        width: 18
                        height: 18
                        radius: 9
                        color: "#fff6d6"
                        opacity: index % 2 ? bulbs.phase : 1 - bulbs.phase
                    }
                }
            }
            Picture { id: inner; anchors.centerIn: parent; width: 580; height: 580; sprite: "Store/wheel_inner" }
            Rectangle {
                anchors.centerIn: parent
                width: 190
                height: 190
                radius: 95
                color: Theme.panel
                border { width: 8; color: Theme.chips }

                Rectangle {
                    id: badge
                    anchors.centerIn: parent
                    width: 150
                    height: 150
                    radius: 75
                    color: Theme.stop
                    scale: 0

                    Label { id: badgeText; anchors.fill: parent; size: 60; weight: Font.Black }
                }
            }
            // The pointer, over the winning labels of both rings.
            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -52; width: 64; height: 78; sprite: "Store/wheel_pointer" }
        }

        Label { id: balances; x: 900; width: 760; height: 64; size: Theme.headingSize; weight: Font.Bold; sprites: ["Icons/gem", "Icons/chip"] }
        Column {
            x: 900
            y: 84
            spacing: 10

            Result { id: prizeLine; captionKey: "spin_prize" }
            Result { id: vipLine; captionKey: "spin_vip" }
            Result { id: streakLine; captionKey: "spin_streak" }
            Item {
                width: 760
                height: 110

                Row {
                    id: track
                    y: 30
                    spacing: 16

                    Day { id: day1; day: 1 }
                    Day { id: day2; day: 2 }
                    Day { id: day3; day: 3 }
                    Day { id: day4; day: 4 }
                    Day { id: day5; day: 5 }
                    Day { id: day6; day: 6 }
                    Day { id: day7; day: 7 }
                }
                Item {
                    id: arrow
                    width: 92
                    height: 80

                    Picture { x: 26; y: -30; width: 40; height: 48; sprite: "Store/wheel_pointer" }
                    Label { id: arrowText; x: 66; y: -34; width: 110; height: 40; align: Text.AlignLeft; size: Theme.smallSize; weight: Font.Bold; color: Theme.good }
                }
            }
            Item {
                width: 760
                height: 80

                Picture { id: effect; anchors.centerIn: parent; width: 820; height: 130; stretch: true; sprite: "Table/rays"; opacity: 0.6 }
                Result { id: totalLine; y: 10; captionKey: "spin_total"; tone: Theme.chips }
            }
        }
        Item {
            id: free
            x: 900
            y: parent.height - height
            width: 760
            height: 130

            Button { id: spinButton; anchors.centerIn: parent; width: 520; height: 124; tone: Theme.bet; textKey: "spin_now"; size: Theme.titleSize; action: "luckySpin" }
        }
        Item {
            id: waiting
            x: 900
            y: parent.height - height
            width: 760
            height: 330

            Label { id: timer; width: parent.width; height: 64; size: Theme.titleSize; weight: Font.Black; color: Theme.chips }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 72
                spacing: 20

                WayTab { id: gemsTab; objectName: "gemsWay"; icon: "Icons/gem"; textKey: "use_gems" }
                WayTab { id: videoTab; objectName: "videoWay"; icon: "emoji:🎬"; textKey: "watch_an_ad" }
            }
            Label { id: price; y: 176; width: parent.width; height: 40; color: Theme.quietText; sprites: ["Icons/gem"] }
            Button { id: skipButton; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 520; tone: Theme.go; action: "decTimer" }
        }
    }
}
