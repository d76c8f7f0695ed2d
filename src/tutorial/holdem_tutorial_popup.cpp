/*
 * Acts on the answer: "yes" opens the tables and stores the tutorial preference, while "no" loads
 * the lesson and stores nothing, since the lesson stores the same preference when the player
 * leaves it.
 */
#include "tutorial/holdem_tutorial_popup.h"

#include "core/animations.h"
#include "core/game_manager.h"
#include "platform/device/settings_store.h"

namespace quellmoor {

void HoldemTutorialPopup::Awake() { OpenPopup(popupTransform); }

void HoldemTutorialPopup::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "yes") {
    Popups().OpenHoldemTablesPopup(true);
    Stored().SetInt(Constants::HOLDEM_TUTORIAL_PREF, 1);
    Destroy(this);
  } else if (action == "no") {
    Game().LoadingPopupState(true, true);
    Game().LoadScene(Constants::GAME_SCENE_TUTORIAL);
  } else if (action == "close") {
    ClosePopup(popupTransform);
  }
}

}  // namespace quellmoor
