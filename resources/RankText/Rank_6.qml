import "../Prefabs/Table"

RankBanner { rank: 6 }
