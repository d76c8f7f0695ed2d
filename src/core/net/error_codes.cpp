/*
 * Turns the code in a refused reply into what the player sees. Codes that need only a text go
 * through one table of localisation keys. The rest are told apart by the chain after it, where
 * some also log the player out or take the loading overlay down before a dialog opens.
 */
#include "core/game_manager.h"

namespace quellmoor {
namespace {

/// The codes that only have a text to show, with its localisation key.
const std::map<QString, QString> kMessageKeys{
    {"invalidUsername", "invalid_username"},   {"alreadyRoom", "already_in_room"},
    {"lowChips", "insufficient_chips"},        {"versionMismatch", "version_mismatch"},
    {"alreadyTaken", "alreadyTaken_username"}, {"maxLimitExceed", "daily_limit"},
    {"lowGems", "insufficient_gems"},          {"tableNotFound", "table_not_found"},
    {"existOrder", "order_already_exist"},     {"BonusTime", "please_wait"},
    {"lowPlayedGames", "low_played_games"},    {"sameCode", "same_referral_code"},
    {"invalidCode", "invalid_referral_code"},
};

}  // namespace

void NetworkManager::DisplayErrors(const ReplyEnvelope& reply) {
  const QString& code = reply.message;
  DebugLog("Error : " + code);

  // "lowChips" is found here and shows the text under "insufficient_chips"; the branches below see
  // only codes that the table lacks.
  if (const auto known = kMessageKeys.find(code); known != kMessageKeys.end()) {
    Popups().OpenGeneralMessage(GetLocalisedString(known->second));
  } else if (code == "minimumLevelRequired") {
    Popups().OpenGeneralMessage(GetLocalisedString("minimum_level") + ' ' +
                                QString::number(Configuration().levelReqForSitngo) + ' ' +
                                GetLocalisedString("required"));
  } else if (code == "AnotherLogin" || code == "SocketChange") {
    Game().LogoutPermanent();
    Popups().OpenGeneralPopup(PopupType::KickedOut, true);
  } else if (code == "UserBlocked") {
    Game().LoadingPopupState(false, true);
    Popups().OpenGeneralPopup(PopupType::Blocked, true);
  } else if (code == "noRoomFound") {
    Game().LogoutPermanent();
    // Opened untracked, so closing the tracked popups, as a scene load does, leaves it standing.
    Popups().OpenGeneralMessageOverNextScene(GetLocalisedString("room_not_found"));
  } else if (!code.isEmpty() && code != "allChallangesNotCollected") {
    // A code with no entry of its own is shown as it came; an empty one shows nothing.
    Popups().OpenGeneralMessage(code);
  }
}

}  // namespace quellmoor
