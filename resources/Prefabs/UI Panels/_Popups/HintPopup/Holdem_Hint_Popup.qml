import "../../../Lobby"

RulesPopup {
    titleKey: "holdem"
    board: ["2/q", "1/4", "2/7", "3/j", "2/2"]
    hand: ["2/a", "2/k"]
    exampleKey: "rules_holdem_example"

    Rule { icon: "emoji:🃏"; textKey: "rules_holdem_deal" }
    Rule { icon: "emoji:👀"; textKey: "rules_board" }
    Rule { icon: "Icons/chip"; textKey: "rules_betting" }
    Rule { icon: "emoji:🏆"; textKey: "rules_holdem_win" }
}
