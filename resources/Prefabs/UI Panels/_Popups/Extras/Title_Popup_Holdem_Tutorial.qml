import Quellmoor

HoldemTutorialPopup {
    anchors.fill: parent
    popupTransform: notice.panel

    Notice {
        id: notice
        titleKey: "tutorial_offer_title"
        icon: "emoji:🃏"
        bodyKey: "tutorial_offer_body"
        closable: true
        closeButton.action: "close"

        Button { width: 440; tone: Theme.neutral; textKey: "tutorial_offer_no"; action: "no" }
        Button { width: 440; textKey: "tutorial_offer_yes"; action: "yes" }
    }
}
