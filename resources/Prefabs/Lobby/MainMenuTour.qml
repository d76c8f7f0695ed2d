import QtQuick
import Quellmoor

// The dealer's walk over the main menu. It lies above the menu; what it explains is lifted above
// it by the component.
TutorialUIHandlerOnMainMenu {
    id: tour

    anchors.fill: parent
    z: 10
    tutorial: stages
    tutorialPanel: tour
    dealerGO: dealer
    popupText: speech
    continueBtn: next
    chipsCanvas_Hint: chipsHint
    gemsCanvas_Hint: gemsHint
    visible: false

    // A hint box that points up at the counter above it.
    component Hint: Panel {
        property alias textKey: hintText.textKey

        visible: false
        y: 150
        width: 560
        height: 190
        color: Theme.panel
        border.color: Theme.chips

        Label {
            id: hintText
            anchors { fill: parent; margins: Theme.gap }
            wrap: true
            shrink: true
            size: Theme.bodySize - 2
        }
    }

    StageOverlay {
        id: stages

        Stage {
            name: "greeting"
            Cue { calls: "OpenTutorial" }
            Cue { calls: "StartIntroduction" }
        }
        Stage { name: "chipsgems"; Cue { calls: "AboutChipsAndGems" } }
        Stage {
            name: "chipshint"
            Cue { calls: "ShowChipsHint" }
            Cue { calls: "ContinueUpdateButton"; args: [true] }
        }
        Stage {
            name: "gemshint"
            Cue { calls: "ShowGemsHint" }
            Cue { calls: "ContinueUpdateButton"; args: [true] }
        }
        Stage { name: "dailylogin"; Cue { calls: "FreeOptions" } }
        Stage { name: "clickdailylogin"; Cue { calls: "FreeOptionsClick" } }
        Stage { name: "finish"; Cue { calls: "FinishTutorial" } }
    }

    Rectangle { anchors.fill: parent; color: Theme.dim; opacity: 0.8 }
    Blocker {}

    Hint {
        id: chipsHint
        x: tour.chipsCanvas.x + tour.chipsCanvas.width / 2 - width / 2
        textKey: "tour_chips_hint"
    }
    Hint {
        id: gemsHint
        x: tour.gemsCanvas.x + tour.gemsCanvas.width / 2 - width / 2
        textKey: "tour_gems_hint"
    }
    Rectangle {
        id: dealer
        x: 150; y: parent.height - 620
        width: 300; height: 300
        radius: 150
        color: "#2d2647"
        border { width: 8; color: "#dca93c" }

        Picture { anchors { fill: parent; margins: 40 } sprite: "emoji:🤵" }
    }
    Panel {
        id: bubble
        x: dealer.x + dealer.width + 40
        y: dealer.y + 20
        width: Math.min(1080, parent.width - x - 150)
        height: 260
        color: Theme.text
        border.color: Theme.chips

        // The bubble's tail, towards the dealer.
        Rectangle {
            x: -18; y: 90; width: 44; height: 44
            rotation: 45
            color: Theme.text
        }
        Label {
            id: speech
            anchors { fill: parent; margins: 36 }
            wrap: true
            color: Theme.darkText
            size: Theme.bodySize
        }
    }
    Button {
        id: next
        objectName: "tourContinue"
        x: bubble.x + bubble.width - width
        y: bubble.y + bubble.height + 30
        visible: false
        textKey: "continue"
        action: "continue"
    }
    Button {
        objectName: "tourSkip"
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 170 }
        implicitWidth: 260
        tone: Theme.neutral
        textKey: "skip"
        action: "skip"
    }
    Panel {
        x: pointTo.x + pointTo.width / 2 - width / 2
        y: pointTo.y - height - 60
        visible: stages.activeStageName === "clickdailylogin"
        width: 520
        height: 130
        color: Theme.panel
        border.color: Theme.chips

        readonly property Item pointTo: tour.dailyLoginCanvas

        Label {
            anchors { fill: parent; margins: 20 }
            wrap: true
            shrink: true
            textKey: "tour_tap_daily_login"
        }
    }
}
