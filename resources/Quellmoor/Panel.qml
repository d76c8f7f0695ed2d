import QtQuick
import Quellmoor

// A raised surface inside a screen or popup.
Rectangle {
    // Hidden, it squares its corners: the software renderer keeps a picture of round ones.
    radius: visible ? Theme.radius : 0
    color: Theme.raised
    border { width: 2; color: Theme.line }
}
