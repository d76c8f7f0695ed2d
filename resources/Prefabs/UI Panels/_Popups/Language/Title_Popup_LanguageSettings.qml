import Quellmoor

LanguageSettings {
    anchors.fill: parent

    Notice {
        titleKey: "language_change_title"
        icon: "emoji:🌍"
        bodyKey: "language_change_body"

        Button { tone: Theme.neutral; textKey: "no"; action: "close" }
        Button { textKey: "yes"; action: "yes" }
    }
}
