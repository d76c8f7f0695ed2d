import QtQuick
import Quellmoor

// The room and the table in it, which is laid out in the 1920 x 1080 units of `stage`.
TableFelt {
    id: felt

    // What lies on the cloth, below the chips, the cards and the seats.
    property alias onCloth: cloth.data
    readonly property alias stage: stage

    component SeatAnchor: Item {
        // How far the bet marker stands towards the middle, and how far below.
        property point bet
        readonly property int inward: x > 960 ? -1 : 1
    }
    component Chip: Picture { width: 44; height: 44 }

    anchors.fill: parent
    seatTemplate: Seat {}
    cardTemplate: Card {}
    seatPositions_5: five.children
    seatPositions_9: nine.children
    chipParent: chips
    sharedCardParent: board
    dealerGO: button
    dealerTipTransform: dealer
    tableBlackBG: shade
    potChipsTransform: pot
    potChipsGO: [
        Component { Chip { sprite: "Icons/chip" } },
        Component { Chip { sprite: "Table/chip_red" } },
        Component { Chip { sprite: "Table/chip_blue" } },
        Component { Chip { sprite: "Table/chip_black" } }
    ]

    Backdrop {}
    Item {
        id: stage
        anchors.centerIn: parent
        width: 1920
        height: 1080

        Picture {
            x: 220; y: 170; width: 1480; height: 710
            sprite: felt.isDiceTable ? "Table/dice" : "Table/poker"
        }
        Rectangle {
            id: shade
            anchors.centerIn: parent
            width: felt.width
            height: felt.height
            color: "black"
            opacity: 0
        }
        Rectangle {
            id: dealer
            x: 898; y: 92; width: 124; height: 124
            radius: 62
            color: "#2d2647"
            border { width: 4; color: "#dca93c" }

            Picture { anchors { fill: parent; margins: 18 } sprite: "emoji:🤵" }
        }
        Item { id: cloth; anchors.fill: parent }
        Item { id: pot; x: 895; y: 340 }
        Item { id: chips; anchors.fill: parent }
        Rectangle {
            id: button
            x: 1040; y: 160; width: 50; height: 50
            visible: false
            radius: 25
            color: Theme.text
            border { width: 3; color: Theme.quietText }

            Label { anchors.fill: parent; text: "D"; size: 28; weight: Font.Black; color: Theme.night }
        }
        CardRow { id: board; x: 626; y: 400; room: 668 }
        Item {
            id: five

            SeatAnchor { x: 1440; y: 240; bet: Qt.point(40, 185) }
            SeatAnchor { x: 1600; y: 690; bet: Qt.point(220, -90) }
            SeatAnchor { x: 820; y: 850; bet: Qt.point(190, -182) }
            SeatAnchor { x: 320; y: 690; bet: Qt.point(220, -90) }
            SeatAnchor { x: 480; y: 240; bet: Qt.point(40, 185) }
        }
        Item {
            id: nine

            SeatAnchor { x: 1350; y: 205; bet: Qt.point(115, 146) }
            SeatAnchor { x: 1635; y: 350; bet: Qt.point(200, 80) }
            SeatAnchor { x: 1635; y: 620; bet: Qt.point(245, -48) }
            SeatAnchor { x: 1440; y: 805; bet: Qt.point(195, -137) }
            SeatAnchor { x: 820; y: 850; bet: Qt.point(190, -182) }
            SeatAnchor { x: 470; y: 805; bet: Qt.point(190, -137) }
            SeatAnchor { x: 285; y: 620; bet: Qt.point(245, -48) }
            SeatAnchor { x: 285; y: 350; bet: Qt.point(200, 80) }
            SeatAnchor { x: 570; y: 205; bet: Qt.point(115, 146) }
        }
    }
}
