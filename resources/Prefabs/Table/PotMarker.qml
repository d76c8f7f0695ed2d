import QtQuick
import Quellmoor

// Carries a pot from the middle of the table to its winner.
Rectangle {
    property alias amount: sum.text
    property alias kind: potText.text

    width: Math.max(sum.width, potText.width) + 104
    height: 84
    radius: 42
    color: Theme.panel
    border { width: 3; color: Theme.chips }

    Picture { x: 14; y: 15; width: 54; height: 54; sprite: "Icons/chip" }
    Label { id: potText; objectName: "PotText"; x: 78; y: 7; size: Theme.smallSize; color: Theme.quietText }
    Label { id: sum; x: 78; y: 33; size: 36; weight: Font.Bold; color: Theme.chips }
}
