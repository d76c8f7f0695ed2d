/*
 * Decides for one lobby button whether its game is locked and what a press does. A table joins
 * each type name to its listing in the configuration and to the popup that opens its tables.
 * `Start` sets the lock once, while a press checks listing and level again, so it goes by the
 * values held at that moment.
 */
#include "lobby/menu/menu_buttons_data_holder.h"

#include "core/game_manager.h"
#include "platform/device/settings_store.h"

namespace quellmoor {
namespace {

// Pointers to members keep the lookup free of a branch for each game; a further game of this kind
// needs only a row in `kGames`.
struct LobbyGame {
  const char* tableType;
  Config::Listing Config::*listing;
  void (PopupHandler::*openTables)(bool);
};

constexpr LobbyGame kGames[] = {
    {"holdem", &Config::holdemJSON, &PopupHandler::OpenHoldemTablesPopup},
    {"sitandgo", &Config::sitngoJSON, &PopupHandler::OpenSitNGoTablesPopup},
    {"lucky7", &Config::luckysevenJSON, &PopupHandler::OpenLucky7TablesPopup},
    {"variation", &Config::variationJSON, &PopupHandler::OpenVariationTablesPopup},
    {"privateTable", &Config::privatetableJSON, &PopupHandler::OpenPrivatePopup},
    {"omaha", &Config::omahaJSON, &PopupHandler::OpenOmahaTablesPopup},
    {"events", &Config::eventsJSON, &PopupHandler::OpenEventsTablesPopup},
};

/// Null for a game that has no tables of its own to choose from, or whose listing is not held.
const LobbyGame* FindOffered(const QString& tableType) {
  // The result points into the constant table, so it stays valid for as long as the program runs.
  for (const LobbyGame& game : kGames) {
    if (tableType == game.tableType && Configuration().*game.listing) return &game;
  }
  return nullptr;
}

/// The games that the events offer. Their own buttons, where a scene has them, do nothing.
bool IsEventGame(const QString& tableType) {
  return tableType == "tentoace" || tableType == "allinorfold" || tableType == "redpoker";
}

}  // namespace

void MenuButtonsDataHolder::Start() {
  const Config& config = Configuration();
  if (tableType == "events") {
    // One held listing among the three event games is enough to lift the lock.
    lockGO->setVisible(!config.tentoaceJSON && !config.allinorfoldJSON && !config.redpokerJSON);
  } else if (!IsEventGame(tableType)) {
    // The lock covers both reasons for refusal; the press tells them apart in its message.
    lockGO->setVisible(!FindOffered(tableType) || NeedsHigherLevel());
  }
}

// Applies to Sit-n-Go alone. With a required level of 5, a player at level 4 is held back and one
// at level 5 is not.
bool MenuButtonsDataHolder::NeedsHigherLevel() const {
  return tableType == "sitandgo" &&
         ParseInt(LocalPlayer().level) < Configuration().levelReqForSitngo;
}

// The action word is ignored, because the button is known by its `tableType`.
void MenuButtonsDataHolder::OnUIClick(const QString&) {
  Sounds().Play();
  if (IsEventGame(tableType)) return;
  const LobbyGame* game = FindOffered(tableType);
  // The listing is checked before the level, so a Sit-n-Go without a listing says "coming soon"
  // and not which level it needs.
  if (!game) {
    Popups().OpenGeneralMessage(GetLocalisedString("coming_soon"));
  } else if (NeedsHigherLevel()) {
    Popups().OpenGeneralMessage(GetLocalisedString("level") + ' ' +
                                QString::number(Configuration().levelReqForSitngo) + ' ' +
                                GetLocalisedString("required"));
  } else if (tableType == "holdem" && Stored().GetInt(Constants::HOLDEM_TUTORIAL_PREF) == 0) {
    // While the stored tutorial value is 0, Hold'em opens its tutorial in place of the tables.
    Popups().OpenHoldemTutorialPopup(true);
  } else {
    (Popups().*game->openTables)(true);
  }
}

}  // namespace quellmoor
