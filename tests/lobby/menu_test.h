#pragma once

#include "platform/device/settings_store.h"
#include "support/game_test.h"

namespace quellmoor {

/// A returning guest, about to reach a main menu that opens no popup by chance.
class MenuTest : public GameTest {
 protected:
  MenuTest() {
    LocalPlayer().Update(
        Json("{'username':'Ada','mainchips':'12000','gems':'20','level':'1','exp':'0'}"));
    Configuration().fbRegistrationChips = "250000";
    Stored().SetInt(Constants::MAINMENU_TUTORIAL_PREF, 4);
    Registry().showLevelUpgradePopup = true;
  }

  void OpenMenu() {
    OpenScene(Constants::MAIN_MENU_SCENE);
    Step();
    TakeRequests();
  }

  /// Gives what the tap opens the time to settle.
  void Tap(const QString& name) {
    screen.Tap(name);
    Advance(0.4);
  }
};

}  // namespace quellmoor
