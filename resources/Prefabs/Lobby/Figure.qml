import QtQuick
import Quellmoor

// An amount of chips under its caption.
Panel {
    property alias captionKey: caption.textKey
    readonly property alias amount: amount

    height: 170

    Label { id: caption; x: 16; y: 20; width: parent.width - 32; color: Theme.quietText }
    Label { id: amount; x: 16; y: 68; width: parent.width - 32; size: 64; weight: Font.ExtraBold; color: Theme.chips }
}
