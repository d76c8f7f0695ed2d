import QtQuick
import Quellmoor

// The root of the window. Every screen may count on at least 1920 x 1080 units.
CanvasScaler {
    id: canvas

    smallestSize: Qt.size(1920, 1080)

    CanvasScalerHandler { canvasScaler: canvas }
    Item { objectName: "sceneLayer"; anchors.fill: parent }
    Item { objectName: "persistentLayer"; anchors.fill: parent }
    Item { objectName: "systemLayer"; anchors.fill: parent }
}
