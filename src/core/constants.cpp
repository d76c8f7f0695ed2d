/*
 * Looks up the current table's localised name and the stored tutorial step.
 */
#include "core/constants.h"

#include "core/texts.h"
#include "platform/device/settings_store.h"

namespace quellmoor::Constants {

QString GetTableTypeName() {
  // The order has to match TableType, whose value is the index: sitandgo is 1 and finds "sitngo".
  static const QStringList kKeys{
      "holdem",    "sitngo",     "lucky7", "variation", "privateTable", "omaha",       "tentoace",
      "blackjack", "tournament", "events", "roulette",  "vip",          "allinorfold", "redpoker"};
  return GetLocalisedString(kKeys.value(static_cast<int>(tableType)));
}

int Get_MainMenu_Index() { return Stored().GetInt(MAINMENU_TUTORIAL_PREF); }

}  // namespace quellmoor::Constants
