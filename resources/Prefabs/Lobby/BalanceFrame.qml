import QtQuick
import Quellmoor

// A wide popup frame with the player's balances in its header.
PopupFrame {
    id: frame

    readonly property alias chips: chips.label
    readonly property alias gems: gems.label

    panelWidth: 1560
    panelHeight: 810

    Row {
        parent: frame.header
        x: 40
        y: 26
        spacing: 16

        BalancePill { id: chips; width: 270; height: 72; color: Theme.night }
        BalancePill { id: gems; width: 210; height: 72; color: Theme.night; icon: "Icons/gem" }
    }
}
