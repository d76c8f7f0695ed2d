import Quellmoor
import "../../../Store"

SalePopupManager {
    anchors.fill: parent
    saleType: 1
    isStraight: false
    headerText: face.header; offerText: face.amounts; endSoonLP: face.countdown
    discountText: face.badgeText; discountParentGO: face.badge; purchaseBtn: face.buy
    closeBtn: face.closeButton

    OfferPopupFace { id: face; titleKey: "sale_title"; art: "Store/chips_6"; glow: "#ff8fb8"; checkout: true }
}
