import QtQuick
import Quellmoor

// One of the tabs that share a parent, of which exactly one is on.
ToggleBase {
    id: tab

    property alias text: caption.text
    property alias textKey: caption.textKey

    label: caption
    group: parent
    allowSwitchOff: false
    implicitWidth: 300
    implicitHeight: 88
    opacity: interactable ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: tab.isOn ? Theme.info : tab.pressed ? Theme.line : Theme.raised
        border { width: 2; color: tab.isOn ? Theme.progress : Theme.line }
    }
    Label {
        id: caption
        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
        weight: Font.Bold
        color: tab.isOn ? Theme.text : Theme.quietText
    }
}
