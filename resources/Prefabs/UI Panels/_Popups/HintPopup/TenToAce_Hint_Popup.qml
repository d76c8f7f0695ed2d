import "../../../Lobby"

RulesPopup {
    titleKey: "tentoace"
    board: ["3/10", "0/k", "1/j", "2/k", "0/q"]
    hand: ["3/k", "2/q"]
    exampleKey: "rules_tentoace_example"

    Rule { icon: "emoji:🔟"; textKey: "rules_tentoace" }
    Rule { icon: "emoji:👀"; textKey: "rules_board" }
    Rule { icon: "Icons/chip"; textKey: "rules_betting" }
    Rule { icon: "emoji:🏆"; textKey: "rules_holdem_win" }
}
