import Quellmoor
import "../Prefabs/Startup"

StartManager {
    anchors.fill: parent
    sliderText: screen.status
    updateSlider: screen.bar

    ProgressScreen { id: screen }
    NotificationManager {}
}
