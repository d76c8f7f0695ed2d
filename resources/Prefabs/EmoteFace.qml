import QtQuick
import Quellmoor

// An emote as it plays above a seat: it pops up, sways and fades.
Item {
    id: emote

    property alias sprite: face.sprite

    width: 120
    height: 120

    Picture { id: face; anchors.fill: parent; transformOrigin: Item.Bottom }
    AnimationPlayer {
        initial: "play"

        Clip {
            name: "play"
            length: 2.4
            Track { target: face; property: "scale"; keys: [[0, 0.2], [0.3, 1.25], [0.5, 1], [2, 1], [2.4, 0.6]]; ease: Easing.OutBack }
            Track { target: face; property: "rotation"; keys: [[0, 0], [0.6, -12], [0.9, 12], [1.2, -8], [1.5, 8], [1.8, 0]] }
            Track { target: face; property: "opacity"; keys: [[0, 1], [2, 1], [2.4, 0]] }
        }
    }
}
