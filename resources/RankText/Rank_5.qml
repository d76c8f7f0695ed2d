import "../Prefabs/Table"

RankBanner { rank: 5 }
