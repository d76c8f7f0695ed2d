import QtQuick
import Quellmoor
import "../../../Table"

HandPopupManager {
    anchors.fill: parent

    PopupFrame {
        titleKey: "hand_chart_title"
        panelWidth: chart.width + 80
        panelHeight: chart.height + 196

        HandChart { id: chart }
    }
}
