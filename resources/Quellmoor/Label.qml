import QtQuick
import Quellmoor

// Give it a width and a line that is too long shrinks to fit, or breaks if `wrap` is set.
LabelBase {
    id: label

    property int weight: Font.DemiBold
    property int align: Text.AlignHCenter
    property int verticalAlign: Text.AlignVCenter
    property bool wrap: false
    // With `wrap` and a height: the text shrinks until all its lines fit.
    property bool shrink: false
    property alias lineHeight: drawn.lineHeight

    body: drawn
    color: Theme.text
    size: Theme.bodySize
    // A shrinking text fills the size it is given: asking it for its own would lay it out twice.
    implicitWidth: shrink ? 0 : drawn.implicitWidth
    implicitHeight: shrink ? 0 : drawn.implicitHeight

    Text {
        id: drawn

        // Plain text is cut short rather than shrunk until it cannot be read.
        readonly property real smallestScale: textFormat === Text.PlainText ? 0.62 : 0.1

        scale: label.wrap || implicitWidth <= label.width
               ? 1 : Math.max(label.width / implicitWidth, smallestScale)
        transformOrigin: Item.TopLeft
        width: label.width / scale + (label.wrap ? 0 : 0.5)
        height: label.height / scale
        enabled: false
        textFormat: Text.PlainText
        color: label.color
        font { family: Theme.fontFamily; pixelSize: label.size; weight: label.weight }
        horizontalAlignment: label.align
        verticalAlignment: label.verticalAlign
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        elide: label.shrink || (!label.wrap && scale <= smallestScale) ? Text.ElideRight
                                                                        : Text.ElideNone
        fontSizeMode: label.shrink ? Text.Fit : Text.FixedSize
        minimumPixelSize: Math.min(label.size, 20)
    }
}
