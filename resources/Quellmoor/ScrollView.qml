import QtQuick
import Quellmoor

// Scrolls what it holds. Set `contentHeight`, or `contentWidth` to scroll sideways.
Flickable {
    id: view

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.AutoFlickIfNeeded

    Rectangle {
        parent: view
        visible: view.contentHeight > view.height + 1
        x: view.width - width
        y: view.contentY / Math.max(view.contentHeight - view.height, 1) * (view.height - height)
        width: 8
        height: Math.max(view.visibleArea.heightRatio * view.height, 48)
        radius: 4
        color: Theme.quietText
        opacity: 0.5
    }
    Rectangle {
        parent: view
        visible: view.contentWidth > view.width + 1
        x: view.visibleArea.xPosition * view.width
        y: view.height - height
        width: view.visibleArea.widthRatio * view.width
        height: 8
        radius: 4
        color: Theme.quietText
        opacity: 0.5
    }
}
