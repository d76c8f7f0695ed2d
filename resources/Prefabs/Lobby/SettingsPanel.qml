import QtQuick
import Quellmoor

SettingsHandler {
    anchors.fill: parent
    visible: false
    vibrationButton: vibration.toggle
    soundButton: sounds.toggle
    musicButton: music.toggle
    handStrengthButton: strength.toggle
    facebookGO: facebook
    facebookText: facebook.label
    appleGO: apple
    appleText: apple.label
    smallButtonsGO: signIns
    versionText: version

    component Setting: Item {
        property alias icon: picture.sprite
        property alias textKey: caption.textKey
        property alias calls: toggle.calls
        readonly property alias toggle: toggle

        width: parent.width
        height: 104

        Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; width: 60; height: 60 }
        Label {
            id: caption
            anchors { fill: parent; leftMargin: 84; rightMargin: 150 }
            align: Text.AlignLeft
        }
        Switch { id: toggle; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }
    component Account: Button { width: parent.width; tone: Theme.info; calls: "FacebookLoginLogout" }

    PopupFrame {
        titleKey: "settings_title"
        panelWidth: 1400
        panelHeight: 850

        Column {
            x: 16
            width: 600
            spacing: 18

            Setting { id: sounds; icon: "emoji:🔊"; textKey: "settings_sounds"; calls: "Click_SoundToggle" }
            Setting { id: music; icon: "emoji:🎵"; textKey: "settings_music"; calls: "Click_MusicToggle" }
            Setting { id: vibration; icon: "emoji:📳"; textKey: "settings_vibration"; calls: "Click_VibrationToggle" }
            Setting {
                id: strength
                icon: "emoji:💪"
                textKey: "settings_hand_strength"
                calls: "Click_HandStrengthToggle"
            }
            Account { id: facebook }
            Account { id: apple; tone: Theme.text }
            Row {
                id: signIns
                spacing: Theme.gap

                Account { width: 288; text: "Facebook" }
                Account { width: 288; text: "Apple"; tone: Theme.text }
            }
        }
        Column {
            anchors.right: parent.right
            width: 630
            spacing: 18

            ListButton { icon: "emoji:🌍"; textKey: "language"; calls: "OpenLanguagePanel" }
            ListButton { icon: "emoji:🎓"; textKey: "settings_tutorial"; calls: "OpenTutorialScene" }
            ListButton { icon: "emoji:🕘"; textKey: "settings_hand_history"; calls: "OpenActivityLogPanel" }
            ListButton { icon: "emoji:💬"; textKey: "support"; calls: "OpenSupportPanel" }
            ListButton { icon: "emoji:📜"; textKey: "privacy_policy"; calls: "OpenTermsPolicy" }
        }
        Label {
            id: version
            anchors { bottom: parent.bottom; bottomMargin: -8 }
            width: parent.width
            size: Theme.smallSize
            color: Theme.quietText
        }
    }
}
