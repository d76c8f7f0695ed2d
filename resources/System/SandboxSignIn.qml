import Quellmoor

SystemSheet {
    note: "For development only. This is not a real account."

    Button { width: 320; text: "Sign in"; action: "sandboxSignIn" }
    Button { width: 320; text: "Cancel"; tone: Theme.neutral; action: "sandboxCancel" }
    Button { width: 320; text: "Fail"; tone: Theme.stop; action: "sandboxFail" }
}
