import Quellmoor

GeneralPopup {
    id: popup

    anchors.fill: parent
    z: 2 // no later popup may cover it
    popupTransform: notice.panel
    titleText: notice.title
    bodyText: notice.body
    buttonText: button.label

    Notice {
        id: notice
        icon: ["emoji:🚫", "emoji:📱", "emoji:🚀", "emoji:🛠️"][popup.popupType]

        Button { id: button; width: 480; action: "button" }
    }
}
