import Quellmoor
import "../../../Lobby"

SelectCoins_Omaha {
    anchors.fill: parent
    form: choice
    mainChipsText: frame.chips
    mainGemText: frame.gems

    BalanceFrame { id: frame; titleKey: "omaha"; TableChoice { id: choice } }
}
