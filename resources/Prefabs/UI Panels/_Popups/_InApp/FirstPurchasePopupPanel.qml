import Quellmoor
import "../../../Store"

FirstTimePurchase {
    anchors.fill: parent
    isStraight: false
    headerText: face.header; offerText: face.amounts; endSoonLP: face.countdown
    discountText: face.badgeText; discountParentGO: face.badge; purchaseBtn: face.buy
    closeBtn: face.closeButton

    OfferPopupFace { id: face; titleKey: "first_purchase_title"; art: "Store/gems_5" }
}
