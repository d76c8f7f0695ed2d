import Quellmoor

SystemSheet {
    note: "For development only. No money changes hands."

    Button { width: 320; text: "Buy"; action: "sandboxBuy" }
    Button { width: 320; text: "Cancel"; tone: Theme.neutral; action: "sandboxCancel" }
    Button { width: 320; text: "Fail"; tone: Theme.stop; action: "sandboxFail" }
}
