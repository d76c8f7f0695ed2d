import Quellmoor

GRPRPopup {
    anchors.fill: parent

    Notice {
        titleKey: "consent_title"
        icon: "emoji:📜"
        bodyKey: "consent_body"

        Button { tone: Theme.neutral; textKey: "privacy_policy"; action: "open" }
        Button { textKey: "consent_accept"; action: "accept" }
    }
}
