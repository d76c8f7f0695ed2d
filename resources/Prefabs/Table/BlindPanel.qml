import QtQuick
import Quellmoor

// A Sit-n-Go's blinds, and when they rise. Until the first hand it names its lines only.
Panel {
    readonly property alias current: current
    readonly property alias next: next
    readonly property alias timer: timer

    visible: false
    width: 320
    height: 84
    radius: 20
    color: Theme.panel

    component Line: Label { height: 34; size: Theme.smallSize; align: Text.AlignLeft }

    Line { id: current; x: 18; y: 8; width: 284; textKey: "current_blind" }
    Line { x: 18; y: 42; width: 72; textKey: "blind_panel_next"; color: Theme.quietText }
    Line { id: next; x: 92; y: 42; width: 146; color: Theme.chips }
    Line { id: timer; x: 240; y: 42; width: 62; align: Text.AlignRight; weight: Font.Bold }
}
