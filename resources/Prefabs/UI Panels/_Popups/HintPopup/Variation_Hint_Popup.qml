import "../../../Lobby"

RulesPopup {
    titleKey: "variation"
    icon: "emoji:🎭"
    exampleKey: "rules_variation_example"

    Rule { icon: "emoji:👆"; textKey: "rules_variation_choice" }
    Rule { icon: "emoji:🃏"; textKey: "rules_variation_classics" }
    Rule { icon: "emoji:📉"; textKey: "rules_variation_low" }
    Rule { icon: "emoji:♥️"; textKey: "rules_redpoker" }
}
