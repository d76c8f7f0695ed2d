import "../Prefabs/Table"

RankBanner { rank: 2 }
