/*
 * Restarts the wait texts whenever the overlay is enabled, then changes them as real time passes.
 */
#include "core/popups/loading_manager.h"

#include "core/game_manager.h"

namespace quellmoor {

void LoadingManager::OnEnable() {
  timer_ = 0;
  loadingText->SetTextKey("loading");
  ShowRandomHint(*hintText, "loading");
}

void LoadingManager::Update() {
  timer_ += RealDeltaTime();
  if (timer_ > 10) {
    // At 12 seconds the line reads "still_loading", from 15 on the slow internet text.
    loadingText->SetTextKey(timer_ < 15 ? "still_loading" : "seems_like_internet_is_slow");
  }
}

void ShowRandomHint(ui::Label& label, const QString& topic) {
  const QStringList keys = Registry().hintsForLoadingMainMenu.filter(topic);
  // With no matching key there is nothing to draw from.
  if (!keys.isEmpty()) label.SetText(GetLocalisedString(RandomElement(keys)));
}

}  // namespace quellmoor
