import QtQuick
import Quellmoor

// A private table's code, with a button that shares it.
Panel {
    readonly property alias code: code

    visible: false
    width: 330
    height: 84
    radius: 20
    color: Theme.panel

    Label {
        x: 18; y: 6; width: 230
        textKey: "code_panel_title"
        align: Text.AlignLeft
        size: Theme.smallSize
        color: Theme.quietText
    }
    Label { id: code; x: 18; y: 36; width: 230; align: Text.AlignLeft; weight: Font.Bold; color: Theme.chips }
    IconButton { x: 256; y: 10; width: 64; icon: "Table/invite"; tone: Theme.info; calls: "SharePrivateTableCode" }
}
