import Quellmoor

RepairPopup {
    anchors.fill: parent
    popupTransform: notice.panel

    Notice {
        id: notice
        titleKey: "repair"
        icon: "emoji:🔧"
        bodyKey: "repair_body"
        closable: true
        closeButton.calls: "CloseUI"

        Button { width: 440; textKey: "quit_game"; tone: Theme.stop; action: "repair" }
    }
}
