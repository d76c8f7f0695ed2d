import Quellmoor
import "../../../Lobby"

SelectCoins_SitNGo {
    anchors.fill: parent
    form: choice
    mainChipsText: frame.chips
    mainGemText: frame.gems

    BalanceFrame {
        id: frame
        titleKey: "sitngo"

        TableChoice { id: choice; stakeKey: "select_entry_fee"; paysPrizes: true }
    }
}
