import QtQuick
import Quellmoor

LanguagePopup {
    anchors.fill: parent
    popupTransform: frame.panel
    rowParent: rows
    rowTemplate: LanguageHolder {
        width: rows.width
        height: 124
        flagImg: flag
        flagNameText: name
        selectedGO: mark

        TapArea {
            anchors.fill: parent
            action: "change"

            Panel { anchors.fill: parent; border.color: mark.visible ? Theme.good : Theme.line }
            Picture { id: flag; x: 28; y: 26; width: 108; height: 72 }
            Label { id: name; x: 168; height: parent.height; size: Theme.headingSize }
            Picture { id: mark; x: parent.width - 84; y: 36; width: 52; height: 52; sprite: "Icons/check" }
        }
    }

    PopupFrame {
        id: frame
        titleKey: "language"
        panelWidth: 820
        panelHeight: rows.height + 196

        Column { id: rows; width: parent.width; spacing: 18 }
    }
}
