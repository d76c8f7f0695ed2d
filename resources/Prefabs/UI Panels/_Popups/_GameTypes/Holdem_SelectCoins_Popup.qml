import Quellmoor
import "../../../Lobby"

SelectCoins_Holdem {
    anchors.fill: parent
    form: choice
    mainChipsText: frame.chips
    mainGemText: frame.gems

    BalanceFrame { id: frame; titleKey: "holdem"; TableChoice { id: choice } }
}
