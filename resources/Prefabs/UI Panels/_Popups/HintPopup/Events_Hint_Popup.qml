import "../../../Lobby"

RulesPopup {
    titleKey: "events"
    icon: "emoji:🎉"
    exampleKey: "rules_events_example"

    Rule { icon: "emoji:🔟"; textKey: "rules_tentoace" }
    Rule { icon: "emoji:🔥"; textKey: "rules_allinorfold" }
    Rule { icon: "emoji:♥️"; textKey: "rules_redpoker" }
    Rule { icon: "emoji:🃏"; textKey: "rules_blackjack" }
}
