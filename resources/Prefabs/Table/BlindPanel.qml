import QtQuick
import Quellmoor

// A Sit-n-Go's blinds, and when they rise.
Panel {
    readonly property alias current: current
    readonly property alias next: next
    readonly property alias timer: timer

    visible: false
    width: 390
    height: 84
    radius: 20
    color: Theme.panel

    component Line: Label { height: 34; size: Theme.smallSize; align: Text.AlignLeft }

    Line { id: current; x: 18; y: 8; width: 354 }
    Line { x: 18; y: 42; width: 100; textKey: "blind_panel_next"; color: Theme.quietText }
    Line { id: next; x: 120; y: 42; width: 164; color: Theme.chips }
    Line { id: timer; x: 288; y: 42; width: 84; align: Text.AlignRight }
}
