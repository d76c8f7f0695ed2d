import Quellmoor

InternetAndSocketChecker {
    objectName: "Extras/NoConnection"
    anchors.fill: parent
    z: 1

    Notice {
        titleKey: "no_connection_title"
        icon: "emoji:📡"
        bodyKey: "no_connection_body"

        Button { objectName: "retryButton"; textKey: "retry"; action: "retry" }
    }
}
