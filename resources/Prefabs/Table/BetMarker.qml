import QtQuick
import Quellmoor

// A seat's last action. Its chips land just above it.
PotHandler {
    id: marker

    readonly property var tones: ({
        check: Theme.go, fold: "#8f2a36", raise: "#b85f0e", all_in: "#a62bb5",
        small_blind: Theme.neutral, big_blind: Theme.neutral,
    })

    potGO: shown
    potBGImg: plate
    potText: words
    chipPotCollectionRectTransform: chips

    Item { id: chips; y: -46 }
    Item {
        id: shown

        Rectangle {
            id: plate
            anchors.centerIn: parent
            width: words.width + 28
            height: words.text.includes("\n") ? 78 : 50
            radius: 22
            color: marker.tones[marker.shownState] ?? Theme.info
            border { width: 2; color: Qt.lighter(color, 1.35) }

            Label {
                id: words
                anchors.centerIn: parent
                width: Math.min(Math.max(implicitWidth, 72), 128)
                height: parent.height
                size: 28
                weight: Font.Bold
                lineHeight: text.includes("\n") ? 0.88 : 1
            }
        }
    }
}
