import "../Prefabs/Table"

RankBanner { rank: 3 }
