import QtQuick
import Quellmoor

// For development: asks the server for chosen hole cards or a chosen board.
Item {
    anchors.fill: parent

    ToggleBase {
        id: opener
        objectName: "cardTest"
        x: parent.width - 100; y: 164; width: 48; height: 48

        Picture { anchors.fill: parent; sprite: "emoji:🃏"; opacity: opener.isOn ? 1 : 0.4 }
    }
    Panel {
        x: opener.x - width - 50; y: 140; width: 640; height: 264
        visible: opener.isOn

        Blocker {}
        InputField { objectName: "inputField"; x: 20; y: 20; width: 600; placeholderKey: "card_test_codes" }
        Button { x: 20; y: 138; width: 290; textKey: "card_test_hand"; calls: "SetPlayerCard" }
        Button { x: 330; y: 138; width: 290; textKey: "card_test_board"; calls: "SetDealCard" }
    }
}
