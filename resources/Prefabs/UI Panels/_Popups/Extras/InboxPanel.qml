import Quellmoor

InboxHandler {
    anchors.fill: parent

    Notice { titleKey: "inbox_title"; icon: "emoji:📭"; bodyKey: "inbox_empty"; closable: true; panelHeight: 520 }
}
