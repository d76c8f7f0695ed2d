/*
 * Creates popups from templates by path and keeps the tracked ones in currentGO_, which replacing,
 * IsOpen and Close work on. The Open methods first clear that list if asked to, then load the
 * panel, then cast it to the interface or class that takes its data. Untracked popups stay out of
 * the list and so outlive a replacement. The main menu's random offer is picked by a separate
 * function that gets all its inputs as arguments.
 */
#include "core/popups/popup_handler.h"

#include "core/game_manager.h"
#include "core/popups/general_message_manager.h"
#include "core/popups/general_popup.h"
#include "core/popups/popup_data.h"
#include "platform/device/settings_store.h"
#include "platform/engine/guard.h"
#include "platform/services/outside_services.h"

namespace quellmoor {

QQuickItem* PopupHandler::LoadPanel(const QString& path, bool addToList, QQuickItem* parent) {
  QQuickItem* popup = nullptr;
  // When loading fails, popup stays null and the failure is logged; callers rely on their casts
  // giving null for it.
  const bool loaded = Guarded("a popup's template", [&] {
    // The name is the path without kStaticPath, and IsOpen and Close compare against exactly that.
    popup = InstantiateItem(kStaticPath + path, parent ? parent : Game().popupParent.get(),
                            [&](QQuickItem& item) { item.setObjectName(path); });
  });
  if (!loaded) {
    Services().crashReports->Log("Null Ref - UI Popup " + (kStaticPath + path));
  } else if (addToList) {
    // Drops the entries of popups that are already gone, so the list doesn't grow with each one
    // opened.
    std::erase(currentGO_, nullptr);
    currentGO_.emplace_back(popup);
  }
  return popup;
}

void PopupHandler::DisablePopup(bool destroyPrevPopup) {
  if (!destroyPrevPopup) return;
  // The list is emptied before the first popup is destroyed, so one opened meanwhile lands in the
  // new list and survives.
  for (QQuickItem* popup : std::exchange(currentGO_, {})) Destroy(popup);
}

bool PopupHandler::IsOpen(const QString& path) const {
  return std::ranges::any_of(currentGO_, [&](const Ref<QQuickItem>& popup) {
    // A destroyed popup may still be listed until the next tracked one opens, hence the check.
    return IsAlive(popup) && popup->objectName() == path;
  });
}

void PopupHandler::Close(const QString& path) {
  const auto open = currentGO_;  // a popup that goes may open or close others
  for (QQuickItem* popup : open) {
    // Checked again on each turn, as destroying one popup may have taken a later one with it.
    if (IsAlive(popup) && popup->objectName() == path) Destroy(popup);
  }
}

void PopupHandler::ShowLoadingPopup(bool shown) { Game().loadingPopup->setVisible(shown); }

QQuickItem* PopupHandler::Open(const QString& path, bool replace) {
  DisablePopup(replace);
  return LoadPanel(path, true);
}

void PopupHandler::OpenWithReply(const QString& path, const ReplyEnvelope& reply, bool replace) {
  // The cast gives null both for a failed load and for a component that is no ReplyPopup; either
  // way the reply is dropped.
  if (auto* popup = dynamic_cast<ReplyPopup*>(Open(path, replace))) popup->Init(reply);
}

void PopupHandler::ShowMessage(const QString& message, double duration, bool tracked) {
  QQuickItem* popup = LoadPanel("Extras/GeneralMessage_Prefab", tracked);
  if (auto* manager = qobject_cast<GeneralMessageManager*>(popup)) manager->Init(message, duration);
}

void PopupHandler::OpenGeneralMessage(const QString& message, double duration) {
  ShowMessage(message, duration, true);
}

void PopupHandler::OpenGeneralMessageOverNextScene(const QString& message) {
  ShowMessage(message, 2, false);
}

void PopupHandler::OpenGeneralPopup(PopupType type, bool replace) {
  DisablePopup(replace);
  // Untracked, so a popup that later replaces the others leaves this dialog standing.
  QQuickItem* popup = LoadPanel("Extras/Title_Popup_General", false);
  if (auto* dialog = qobject_cast<GeneralPopup*>(popup)) dialog->OpenGeneralPopup(type);
}

void PopupHandler::OpenBuyIntoTheGame(int seatIndex, bool replace) {
  auto* popup = dynamic_cast<SeatPopup*>(Open("_GameTypes/SelectCoinsPanel", replace));
  if (popup) popup->OpenPanel(seatIndex);
}

void PopupHandler::OpenProfilePopup(std::shared_ptr<Player> player, bool replace) {
  auto* popup = dynamic_cast<PlayerPopup*>(Open("Profile/ProfilePanel", replace));
  if (popup) popup->OpenProfile(std::move(player));
}

void PopupHandler::OpenInviteFriendPopup(const ReplyEnvelope& reply, bool replace) {
  OpenWithReply(kInviteFriendPopup, reply, replace);
}

void PopupHandler::OpenSitnGoWinnerPopup(const ReplyEnvelope& reply, bool replace) {
  OpenWithReply("_GameTypes/Title_Popup_SitNGoWinner", reply, replace);
}

void PopupHandler::ChallengeCompletePopup(const ReplyEnvelope& reply, bool replace) {
  OpenWithReply("Challenge/ChallengeComplete", reply, replace);
}

void PopupHandler::ChooseVariationPopup(const ReplyEnvelope& reply, bool replace) {
  OpenWithReply("_GameTypes/SelectVariation", reply, replace);
}

void PopupHandler::OpenLanguageSettingsPopup(const QString& langCode) {
  QQuickItem* popup = Open("Language/Title_Popup_LanguageSettings", false);
  if (auto* choice = dynamic_cast<LanguageChoicePopup*>(popup)) choice->langCode = langCode;
}

void PopupHandler::OpenSetUsernamePopup(QQuickItem* parent, bool replace) {
  DisablePopup(replace);
  // A parent that is null or already destroyed falls back to the game's popupParent inside
  // LoadPanel.
  LoadPanel(kUsernamePopup, true, IsAlive(parent) ? parent : nullptr);
}

void PopupHandler::OpenSalePopup(bool replace) {
  Open(RandomValue() > 0.5 ? "_InApp/SalePopup_1" : "_InApp/SalePopup_2", replace);
}

void PopupHandler::OpenRandomPopupsOnMainMenu() {
  // The level upgrade popup takes precedence, so no offer is drawn while it is due.
  if (Registry().showLevelUpgradePopup) return;
  const auto [popup, replace] =
      ChooseMenuPopup(RandomValue(), Clock::instance().RealTime(), Configuration().firstPurchase,
                      Stored().GetInt(Constants::RATE_GAME_PREFS) != 0);
  switch (popup) {
    case MenuPopup::FirstPurchase:
      return OpenFirstPurchasePopup(replace);
    case MenuPopup::Sale:
      return OpenSalePopup(replace);
    case MenuPopup::WatchAnAd:
      return OpenWatchAnAdPopup(replace);
    case MenuPopup::Rating:
      return OpenRateOurGamePopup(replace);
    case MenuPopup::None:
      return;
  }
}

MenuPopupChoice ChooseMenuPopup(double draw, double secondsSinceLaunch, bool firstPurchase,
                                bool hasRated) {
  using enum MenuPopup;
  // A draw of 0.3 gives FirstPurchase, 0.6 Sale and 0.9 WatchAnAd; time and rating play no part
  // while firstPurchase is set.
  if (firstPurchase) return {draw < 0.5 ? FirstPurchase : draw < 0.7 ? Sale : WatchAnAd, true};
  // In the first 100 seconds a draw of 0.5 gives Sale and 0.85 WatchAnAd, both replacing open
  // popups.
  if (secondsSinceLaunch <= 100) return {draw < 0.8 ? Sale : WatchAnAd, true};
  if (draw < 0.3) return {WatchAnAd, true};
  // From here on the offer opens over the popups already there instead of replacing them.
  if (draw < 0.8) return {Sale, false};
  // A draw of 0.9 asks for a rating, or shows Sale to a player who has rated; a draw of exactly 1
  // opens nothing.
  return {draw >= 1 ? None : hasRated ? Sale : Rating, false};
}

}  // namespace quellmoor
