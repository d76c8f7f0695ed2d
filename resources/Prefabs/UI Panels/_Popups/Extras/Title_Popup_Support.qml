import Quellmoor

SupportPopup {
    anchors.fill: parent
    popupTransform: notice.panel

    Notice {
        id: notice
        titleKey: "support"
        icon: "emoji:💬"
        bodyKey: "support_body"
        closable: true
        panelWidth: 1240

        Button { textKey: "support_email"; action: "email" }
        Button { tone: Theme.info; text: "Discord"; action: "discord" }
        Button { tone: Theme.info; text: "Telegram"; action: "telegram" }
    }
}
