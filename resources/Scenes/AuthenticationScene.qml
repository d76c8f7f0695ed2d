import QtQuick
import Quellmoor
import "../Prefabs/Startup"

AuthenticationManager {
    anchors.fill: parent
    fbLoginChips: offer
    appleLoginButtonGO: apple

    Backdrop {}
    Wordmark { anchors { centerIn: parent; horizontalCenterOffset: -430; verticalCenterOffset: -70 } }
    Panel {
        anchors { centerIn: parent; horizontalCenterOffset: 430; verticalCenterOffset: -70 }
        width: choices.width + 112
        height: choices.height + 112
        radius: 40
        color: Theme.panel

        Column {
            id: choices
            anchors.centerIn: parent
            width: 620
            spacing: Theme.margin

            Label { id: offer; width: parent.width; color: Theme.chips; weight: Font.Bold }
            Button {
                width: parent.width
                height: 128
                tone: Theme.info
                textKey: "sign_in_facebook"
                action: "facebook"
            }
            Button {
                id: apple
                visible: false
                width: parent.width
                height: 128
                tone: Theme.text
                textKey: "sign_in_apple"
                action: "apple"
            }
            Button { width: parent.width; height: 128; textKey: "play_as_guest"; action: "guest" }
        }
    }
    Row {
        anchors { bottom: parent.bottom; bottomMargin: 80; horizontalCenter: parent.horizontalCenter }
        spacing: 110

        IconButton { icon: "emoji:🌍"; textKey: "language"; action: "language" }
        IconButton { icon: "emoji:💬"; textKey: "support"; action: "support" }
        IconButton { icon: "emoji:📜"; textKey: "privacy_policy"; action: "privacy" }
        IconButton { icon: "emoji:🔧"; textKey: "repair"; action: "repair" }
    }
}
