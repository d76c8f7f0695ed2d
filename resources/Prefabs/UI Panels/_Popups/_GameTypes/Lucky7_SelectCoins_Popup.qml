import Quellmoor
import "../../../Lobby"

SelectCoins_Lucky7 {
    anchors.fill: parent
    form: choice
    mainChipsText: frame.chips
    mainGemText: frame.gems

    BalanceFrame { id: frame; titleKey: "lucky7"; TableChoice { id: choice; stakeKey: "select_bet" } }
}
