import "../../../Lobby"

RulesPopup {
    titleKey: "lucky7"
    icon: "emoji:🎲"
    exampleKey: "rules_lucky7_example"

    Rule { icon: "Icons/chip"; textKey: "rules_lucky7_bet" }
    Rule { icon: "emoji:🎲"; textKey: "rules_lucky7_roll" }
    Rule { icon: "emoji:↕️"; textKey: "rules_lucky7_sides" }
    Rule { icon: "emoji:🍀"; textKey: "rules_lucky7_seven" }
}
