import Quellmoor

SystemSheet {
    note: "For development only. A video would play here."

    Button { width: 320; text: "Finish"; action: "sandboxFinish" }
    Button { width: 320; text: "Skip"; tone: Theme.neutral; action: "sandboxSkip" }
    Button { width: 320; text: "Fail"; tone: Theme.stop; action: "sandboxFail" }
}
