import Quellmoor

RateOurGameManager {
    anchors.fill: parent

    Notice {
        titleKey: "rate_title"
        icon: "emoji:🌟"
        bodyKey: "rate_body"
        closable: true

        Button { tone: Theme.neutral; textKey: "rate_later"; action: "maybe" }
        Button { textKey: "rate_now"; action: "rate" }
    }
}
