import "../../../Lobby"

RulesPopup {
    titleKey: "omaha"
    board: ["3/8", "0/k", "1/7", "2/2", "0/6"]
    hand: ["3/9", "2/10", "1/j", "0/q"]
    exampleKey: "rules_omaha_example"

    Rule { icon: "emoji:🃏"; textKey: "rules_omaha_deal" }
    Rule { icon: "emoji:👀"; textKey: "rules_board" }
    Rule { icon: "Icons/chip"; textKey: "rules_betting" }
    Rule { icon: "emoji:🏆"; textKey: "rules_omaha_win" }
}
