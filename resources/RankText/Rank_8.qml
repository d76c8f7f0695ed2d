import "../Prefabs/Table"

RankBanner { rank: 8 }
