import "../Prefabs/Table"

RankBanner { rank: 0 }
