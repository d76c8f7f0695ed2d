import QtQuick
import Quellmoor

// The game-wide object, which stands above every scene.
GameManager {
    anchors.fill: parent

    networkManager: network
    objectsHandler: registry
    popupParent: popups
    loadingPopup: loading
    coinTemplate: Picture { width: 64; height: 64; sprite: "Icons/chip" }
    gemTemplate: Picture { width: 64; height: 64; sprite: "Icons/gem" }

    NetworkManager { id: network; noInternetPopup: NoConnectionPopup {} }
    GameManagerObjectsHandler {
        id: registry
        nonVIPLevelSprite: "Icons/level"
        vipLevelSprite: "Icons/level_vip"
        vip_Bronze_Sprite: "Icons/vip_bronze"
        vip_Silver_Sprite: "Icons/vip_silver"
        vip_Gold_Sprite: "Icons/vip_gold"
    }
    SoundList {}
    InAppManager {}
    AdsManager {}

    // Below the popups, so that messages and the no-connection popup show over it.
    LoadingOverlay { id: loading; visible: false }
    Item { id: popups; anchors.fill: parent }
}
