import "../Prefabs/Table"

RankBanner { rank: 7 }
