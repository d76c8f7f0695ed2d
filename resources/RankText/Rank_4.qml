import "../Prefabs/Table"

RankBanner { rank: 4 }
