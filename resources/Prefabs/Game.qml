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
    // The emotes of the table's chat, in the order the chat panel lists them.
    emotes: [
        Emotes { key: "emote_laugh"; icon: "emoji:😂"; emoteGO: EmoteFace { sprite: "emoji:😂" } },
        Emotes { key: "emote_love"; icon: "emoji:😍"; emoteGO: EmoteFace { sprite: "emoji:😍" } },
        Emotes { key: "emote_cool"; icon: "emoji:😎"; emoteGO: EmoteFace { sprite: "emoji:😎" } },
        Emotes { key: "emote_wow"; icon: "emoji:😮"; emoteGO: EmoteFace { sprite: "emoji:😮" } },
        Emotes { key: "emote_cry"; icon: "emoji:😭"; emoteGO: EmoteFace { sprite: "emoji:😭" } },
        Emotes { key: "emote_angry"; icon: "emoji:😡"; emoteGO: EmoteFace { sprite: "emoji:😡" } },
        Emotes { key: "emote_clap"; icon: "emoji:👏"; emoteGO: EmoteFace { sprite: "emoji:👏" } },
        Emotes { key: "emote_thumbs_up"; icon: "emoji:👍"; emoteGO: EmoteFace { sprite: "emoji:👍" } }
    ]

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
