import Quellmoor
import "../Prefabs/Startup"

CompanyLogoAnimator {
    anchors.fill: parent
    logoTransform: logo

    Backdrop {}
    Wordmark { id: logo; anchors { centerIn: parent; verticalCenterOffset: -110 } }
}
