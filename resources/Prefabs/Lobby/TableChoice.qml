import QtQuick
import Quellmoor

// The stakes of the chosen table, the slider that steps through them, the player's preferences and
// the way in.
TableForm {
    id: form

    property alias stakeKey: stake.captionKey
    property alias hintAction: hint.action
    // Shows the prizes of a Sit-n-Go in place of the buy-in range.
    property bool paysPrizes: false
    property bool hosts: false

    readonly property real column: (width - 3 * Theme.gap) / 4

    // A switch between two values, of which it shows the chosen one.
    component Choice: ToggleBase {
        id: choice

        property alias captionKey: caption.textKey

        label: value
        width: caption.width + 16 + track.width
        height: 96

        Label { id: caption; height: parent.height; color: Theme.quietText }
        Rectangle {
            id: track
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 190
            height: 72
            radius: height / 2
            color: choice.pressed ? Theme.line : Theme.night
            border { width: 3; color: Theme.line }

            Rectangle {
                x: choice.isOn ? parent.width - width - 8 : 8
                y: 8
                width: 56
                height: 56
                radius: 28
                color: Theme.progress
            }
            Label {
                id: value
                x: choice.isOn ? 26 : 70
                width: parent.width - 96
                height: parent.height
                weight: Font.Bold
                align: choice.isOn ? Text.AlignLeft : Text.AlignRight
            }
        }
    }
    component Option: CheckBox { width: Math.min(label.implicitWidth + 76, 340) }

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 610
    stakeText: stake.amount
    minMaxText: range.amount
    firstWinnerText: first.amount
    secondWinnerText: second.amount
    thirdWinnerText: third.amount
    thirdWinnerRow: third
    stakeSlider: slider
    buyInMaxToggle: maxBuyIn
    autoReBuyToggle: autoReBuy
    isSlow: speed
    isFive: seats
    playButton: play
    buyButton: buy

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: form.hasTables ? 1 : 0
        spacing: Theme.gap

        Figure {
            id: stake
            width: form.paysPrizes ? form.column : range.width
            captionKey: "select_stakes"
            amount.objectName: "stakeText"
            amount.color: form.paysPrizes ? Theme.text : Theme.chips
        }
        Figure {
            id: range
            visible: !form.paysPrizes
            width: 2 * form.column + Theme.gap
            captionKey: "select_buy_in_range"
            amount.objectName: "minMaxText"
            amount.color: Theme.text
        }
        Figure { id: first; visible: form.paysPrizes; width: form.column; captionKey: "select_first_prize" }
        Figure { id: second; visible: form.paysPrizes; width: form.column; captionKey: "select_second_prize" }
        Figure { id: third; visible: false; width: form.column; captionKey: "select_third_prize" }
    }
    Label {
        visible: !form.hasTables
        width: parent.width
        height: stake.height
        textKey: "select_no_tables"
        size: Theme.headingSize
        color: Theme.quietText
    }
    Row {
        y: 206
        spacing: Theme.margin

        IconButton { interactable: form.hasTables; icon: "Icons/minus"; action: "minus" }
        Slider {
            id: slider
            objectName: "stakeSlider"
            width: form.width - 2 * (104 + Theme.margin)
            height: 104
            interactable: form.hasTables
            wholeNumbers: true
            calls: "UpdateTablesOnSlide"
            callsOnDrag: "PlaySoundOnSlide"
        }
        IconButton { interactable: form.hasTables; icon: "Icons/plus"; action: "plus" }
    }
    Row {
        y: 348
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 44

        Choice { id: seats; captionKey: "select_seats"; action: "five" }
        Choice { id: speed; captionKey: "select_speed"; action: "slow" }
        Option { id: maxBuyIn; textKey: "select_max_buy_in"; action: "maxbuyin" }
        Option { id: autoReBuy; textKey: "select_auto_rebuy"; action: "autorebuy" }
    }
    Button {
        id: hint
        anchors.verticalCenter: play.verticalCenter
        width: 350
        height: 100
        tone: Theme.neutral
        icon: "Icons/info"
        textKey: "select_how_to_play"
        size: Theme.bodySize
        action: "hint"
    }
    Button {
        id: play
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 500
        height: 124
        interactable: form.hasTables
        textKey: "play"
        size: Theme.titleSize
        sprites: ["Icons/gem"]
        action: "enter"
    }
    Button {
        id: buy
        anchors.fill: play
        visible: false
        tone: Theme.bet
        icon: "emoji:🛒"
        textKey: "select_get_chips"
        action: "shop"
    }
    Label {
        anchors { left: play.right; leftMargin: Theme.margin; right: parent.right; verticalCenter: play.verticalCenter }
        visible: form.hosts
        textKey: "private_host_note"
        wrap: true
        size: Theme.smallSize + 2
        weight: Font.Normal
        color: Theme.quietText
    }
}
