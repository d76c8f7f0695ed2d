import "../Prefabs"

Gift { sprite: "emoji:🍅" }
