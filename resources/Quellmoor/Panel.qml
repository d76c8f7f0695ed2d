import QtQuick
import Quellmoor

// A raised surface inside a screen or popup.
Rectangle {
    radius: Theme.radius
    color: Theme.raised
    border { width: 2; color: Theme.line }
}
