import QtQuick
import Quellmoor

SetUsername {
    anchors.fill: parent
    inputField: name
    titleText: frame.title
    hintText: hint
    closeButton: frame.closeButton
    setButton: confirm

    PopupFrame {
        id: frame
        titleKey: "username_old"
        panelHeight: lines.height + 216

        Column {
            id: lines
            x: 60
            y: 12
            width: parent.width - 120
            spacing: 40

            Label { id: hint; visible: false; width: parent.width; textKey: "username_hint"; wrap: true }
            InputField {
                id: name
                width: parent.width
                align: Text.AlignHCenter
                maximumLength: 24
                placeholderKey: "username_placeholder"
                calls: "OnChangeText"
                submitAction: "setname"
            }
            Button {
                id: confirm
                anchors.horizontalCenter: parent.horizontalCenter
                textKey: "ok"
                sprites: ["Icons/gem"]
                action: "setname"
            }
        }
    }
}
