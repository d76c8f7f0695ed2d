import Quellmoor
import "../../../Lobby"

SelectCoins_Variation {
    anchors.fill: parent
    form: choice
    mainChipsText: frame.chips
    mainGemText: frame.gems

    BalanceFrame { id: frame; titleKey: "variation"; TableChoice { id: choice; hintAction: "info" } }
}
