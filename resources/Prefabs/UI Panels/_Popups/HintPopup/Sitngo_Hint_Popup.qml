import "../../../Lobby"

RulesPopup {
    titleKey: "sitngo"
    icon: "emoji:🏆"
    exampleKey: "rules_sitngo_example"

    Rule { icon: "emoji:🎟️"; textKey: "rules_sitngo_entry" }
    Rule { icon: "emoji:⏫"; textKey: "rules_sitngo_blinds" }
    Rule { icon: "emoji:🚪"; textKey: "rules_sitngo_out" }
    Rule { icon: "emoji:🥇"; textKey: "rules_sitngo_prizes" }
}
