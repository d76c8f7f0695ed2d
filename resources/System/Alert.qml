import Quellmoor

SystemSheet {
    Button { textKey: "ok"; tone: Theme.info; action: "ok" }
}
