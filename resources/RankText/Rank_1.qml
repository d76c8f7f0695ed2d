import "../Prefabs/Table"

RankBanner { rank: 1 }
