import "../Prefabs/Table"

RankBanner { rank: 9 }
