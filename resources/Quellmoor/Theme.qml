pragma Singleton
import QtQuick

// Every colour, size and font, by role.
QtObject {
    readonly property color room: "#26335c"
    readonly property color night: "#090c1a"
    readonly property color panel: "#10152b"
    readonly property color raised: "#232c4f"
    readonly property color line: "#3a4675"
    readonly property color dim: "#c2050711"
    readonly property color felt: "#1f9e6e"
    readonly property color feltEdge: "#0a4634"

    readonly property color text: "#f4f6fb"
    readonly property color quietText: "#aab3d4"
    readonly property color darkText: "#2b1d05"
    readonly property color chips: "#f5c24b"
    readonly property color gems: "#2fb8ea"
    readonly property color good: "#3ddc84"
    readonly property color bad: "#ff7a88"
    readonly property color progress: "#4f9dff"

    // Buttons.
    readonly property color go: "#16935b"
    readonly property color stop: "#d23b4b"
    readonly property color bet: "#f0b232"
    readonly property color info: "#2563d0"
    readonly property color neutral: "#3a4675"
    readonly property color disabled: "#2a3152"

    readonly property string fontFamily: "Inter"
    readonly property int smallSize: 24
    readonly property int bodySize: 32
    readonly property int headingSize: 38
    readonly property int titleSize: 48
    readonly property int heroSize: 76

    readonly property int radius: 28
    readonly property int margin: 32
    readonly property int gap: 24

    // The text colour that reads best on `background`.
    function textOn(background: color): color {
        return 0.3 * background.r + 0.6 * background.g + 0.1 * background.b > 0.6 ? darkText : text
    }
}
