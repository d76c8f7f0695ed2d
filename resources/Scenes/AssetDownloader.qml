import Quellmoor
import "../Prefabs/Startup"

AssetDownloadManager {
    anchors.fill: parent
    sliderText: screen.status

    ProgressScreen { id: screen }
}
