import Quellmoor
import "../../../Store"

SalePopupManager {
    anchors.fill: parent
    saleType: 2
    isStraight: true
    headerText: face.header; offerText: face.amounts; endSoonLP: face.countdown
    discountText: face.badgeText; discountParentGO: face.badge; purchaseBtn: face.buy
    closeBtn: face.closeButton

    OfferPopupFace { id: face; titleKey: "sale_title_big"; art: "Store/gems_6"; glow: Theme.gems; checkout: true }
}
