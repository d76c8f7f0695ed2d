import QtQuick
import Quellmoor

// One of the four paragraphs of a `RulesPopup`.
Panel {
    property alias icon: picture.sprite
    property alias textKey: paragraph.textKey

    width: parent.width
    height: (parent.height - 3 * parent.spacing) / 4

    Picture { id: picture; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 76; height: 76 }
    Label {
        id: paragraph
        anchors { fill: parent; margins: 10; leftMargin: 124; rightMargin: 24 }
        align: /[\u0600-\u06ff]/.test(text) ? Text.AlignRight : Text.AlignLeft // Arabic starts on the right
        size: 30
        weight: Font.Medium
        wrap: true
        shrink: true
    }
}
