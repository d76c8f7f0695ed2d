import QtQuick
import Quellmoor

// The chat panel over the table: the ready-made phrases, the emotes and a line to type.
ChatManager {
    anchors.fill: parent
    inputField: typed
    phraseParent: phrases
    emoteParent: emotes
    chatPhraseTemplate: ChatListner {
        width: 500
        height: 80
        chatText: phrase

        TapArea {
            objectName: "chatphrase"
            anchors.fill: parent
            action: "say"

            Panel { anchors.fill: parent }
            Label { id: phrase; anchors { fill: parent; margins: 12 } size: 30 }
        }
    }
    emoteButtonTemplate: EmoteListner {
        width: 104
        height: 104
        iconImg: face

        TapArea {
            objectName: "chatemote"
            anchors.fill: parent
            action: "say"

            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.raised }
            Picture { id: face; anchors { fill: parent; margins: 16 } }
        }
    }

    PopupFrame {
        titleKey: "chat"
        panelWidth: 1100
        panelHeight: 920

        Column {
            width: parent.width
            spacing: 24

            Flow { id: phrases; width: parent.width; spacing: 16 }
            Flow { id: emotes; width: parent.width; spacing: 16 }
            Row {
                spacing: 20

                InputField {
                    id: typed
                    objectName: "chatline"
                    width: parent.parent.width - 228
                    maximumLength: 120
                    placeholderKey: "chat_placeholder"
                    calls: "OnValueChanged"
                    submitAction: "chatmsg"
                }
                Button { objectName: "chatsend"; width: 208; textKey: "send"; action: "chatmsg" }
            }
        }
    }
}
