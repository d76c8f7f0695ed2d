import QtQuick
import Quellmoor

InputFieldBase {
    id: field

    property alias placeholderKey: placeholder.textKey
    property alias maximumLength: input.maximumLength
    property alias align: input.horizontalAlignment

    editor: input
    implicitWidth: 640
    implicitHeight: 100
    opacity: interactable ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: 22
        color: Theme.night
        border { width: 3; color: input.activeFocus ? Theme.progress : Theme.line }
    }
    Label {
        id: placeholder
        anchors.fill: input
        visible: input.text === "" && input.preeditText === ""
        align: input.horizontalAlignment
        color: Theme.quietText
        weight: Font.Normal
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
        enabled: field.interactable
        clip: true
        maximumLength: 120
        color: Theme.text
        selectionColor: Theme.info
        font { family: Theme.fontFamily; pixelSize: Theme.headingSize; weight: Font.DemiBold }
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        onTextEdited: field.noteEdit()
        onAccepted: field.noteEnter()
    }
}
