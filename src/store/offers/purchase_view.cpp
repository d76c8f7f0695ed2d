/*
 * Locks the button and hands packageID to the store on the action "purchase"; other actions just
 * play the click, so subclasses can extend OnUIClick.
 */
#include "store/offers/purchase_view.h"

#include "core/game_manager.h"
#include "store/in_app_manager.h"
#include "store/store_texts.h"

namespace quellmoor {

void PurchaseView::OnEnable() {
  Listen(Game().inAppErrorAction, [this](const QString&) { purchaseBtn->SetInteractable(true); });
}

void PurchaseView::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "purchase") Purchase();
}

void PurchaseView::Purchase() {
  // Returns before the button is locked, because without a BuyCoins call no store error would come
  // to unlock it.
  if (packageID.isEmpty()) return ShowMessage("package_not_null");
  purchaseBtn->SetInteractable(false);
  InApp().BuyCoins(packageID);
}

void PurchaseView::ActivateCloseButtonAfterDelay(Ref<QQuickItem> button, double delay) {
  button->setVisible(false);
  After(this, delay, [button] { button->setVisible(true); });
}

}  // namespace quellmoor
