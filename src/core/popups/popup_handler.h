#pragma once

#include <QQuickItem>

#include <memory>
#include <vector>

#include "core/codec/envelopes.h"
#include "platform/engine/ref.h"

namespace quellmoor {

struct Player;

enum class PopupType { Blocked, KickedOut, UpdateApp, Maintenance };

/// Opens popups by resource path under the game-wide popup root. A popup is tracked unless said
/// otherwise; an opener's `replace` destroys the tracked ones first.
class PopupHandler {
 public:
  static constexpr auto kStaticPath = "Prefabs/UI Panels/_Popups/";
  // The popups that the main menu looks for among the open ones.
  static constexpr auto kUsernamePopup = "Extras/Title_Popup_Username";
  static constexpr auto kWelcomeBonusPopup = "_InApp/WelcomeBonus";
  static constexpr auto kOneTimePromoPopup = "_InApp/OneTimePromoBonus";
  static constexpr auto kInviteFriendPopup = "Friend/InviteFriendResponserPanel";

  /// Null, and a line in the crash report, when the template cannot be loaded. The popup's
  /// `objectName` becomes `path`.
  QQuickItem* LoadPanel(const QString& path, bool addToList, QQuickItem* parent = nullptr);
  void DisablePopup(bool destroyPrevPopup);
  /// Whether a tracked popup of that path is shown.
  bool IsOpen(const QString& path) const;
  /// Destroys the tracked popups of that path, and leaves the others.
  void Close(const QString& path);
  void ShowLoadingPopup(bool shown);

  /// A short text that rises and vanishes; it is shown as it is.
  void OpenGeneralMessage(const QString& message, double duration = 2);
  /// The same but untracked, because a scene that starts closes every tracked popup.
  void OpenGeneralMessageOverNextScene(const QString& message);
  /// The blocking dialog, which is not tracked.
  void OpenGeneralPopup(PopupType type, bool replace);
  void OpenRandomPopupsOnMainMenu();

  void OpenBuyIntoTheGame(int seatIndex, bool replace);
  void OpenProfilePopup(std::shared_ptr<Player> player, bool replace);
  void OpenInviteFriendPopup(const ReplyEnvelope& reply, bool replace);
  void OpenSitnGoWinnerPopup(const ReplyEnvelope& reply, bool replace);
  void ChallengeCompletePopup(const ReplyEnvelope& reply, bool replace);
  void ChooseVariationPopup(const ReplyEnvelope& reply, bool replace);
  void OpenLanguageSettingsPopup(const QString& langCode);
  /// Under `parent`, or under the popup root when that is null.
  void OpenSetUsernamePopup(QQuickItem* parent, bool replace);
  void OpenSalePopup(bool replace);

  void OpenSupportPopup() { Open("Extras/Title_Popup_Support", false); }
  void OpenLanguagePopup() { Open("Language/Title_Popup_Language", false); }
  void OpenRepairPopup() { Open("Extras/Title_Popup_Repair", false); }

  // clang-format off
  void OpenSpecialGiftPopup(bool replace) { Open("SpecialGift/SpecialGiftPanel", replace); }
  void OpenShopPopup(bool replace) { Open("_InApp/ShopPopup", replace); }
  void OpenHoldemTablesPopup(bool replace) { Open("_GameTypes/Holdem_SelectCoins_Popup", replace); }
  void OpenEventsTablesPopup(bool replace) { Open("_GameTypes/Events_SelectCoins_Popup", replace); }
  void OpenOmahaTablesPopup(bool replace) { Open("_GameTypes/Omaha_SelectCoins_Popup", replace); }
  void OpenVariationTablesPopup(bool replace) { Open("_GameTypes/Variation_SelectCoins_Popup", replace); }
  void OpenSitNGoTablesPopup(bool replace) { Open("_GameTypes/SitNGo_SelectCoins_Popup", replace); }
  void OpenLucky7TablesPopup(bool replace) { Open("_GameTypes/Lucky7_SelectCoins_Popup", replace); }
  void OpenPrivatePopup(bool replace) { Open("PrivateTable/CreateAndJoinPrivateTablePanel", replace); }
  void OpenFortuneWheel(bool replace) { Open("FortuneWheel/FortuneWheelPanel", replace); }
  void OpenHoldemInfoPopup(bool replace) { Open("HintPopup/Holdem_Hint_Popup", replace); }
  void OpenVariationInfoPopup(bool replace) { Open("HintPopup/Variation_Hint_Popup", replace); }
  void OpenSitngoInfoPopup(bool replace) { Open("HintPopup/Sitngo_Hint_Popup", replace); }
  void OpenLucky7InfoPopup(bool replace) { Open("HintPopup/Lucky7_Hint_Popup", replace); }
  void OpenTenToAceInfoPopup(bool replace) { Open("HintPopup/TenToAce_Hint_Popup", replace); }
  void OpenOmahaInfoPopup(bool replace) { Open("HintPopup/Omaha_Hint_Popup", replace); }
  void OpenEventsInfoPopup(bool replace) { Open("HintPopup/Events_Hint_Popup", replace); }
  void OpenTableInfoPopup(bool replace) { Open("HandRanking/OpenHandPopup", replace); }
  void OpenWelcomeBonusPopup(bool replace) { Open(kWelcomeBonusPopup, replace); }
  void OpenOneTimePromoBonusPopup(bool replace) { Open(kOneTimePromoPopup, replace); }
  void OpenFirstPurchasePopup(bool replace) { Open("_InApp/FirstPurchasePopupPanel", replace); }
  void OpenRateOurGamePopup(bool replace) { Open("RateOurGame/RateOurGame", replace); }
  void OpenWatchAnAdPopup(bool replace) { Open("Ads/WatchAnAdsPanel", replace); }
  void OpenVIPCenterPopup(bool replace) { Open("_VIP/VIPCenterScreen", replace); }
  void OpenVIPUpgradePopup(bool replace) { Open("_VIP/VIPPopup", replace); }
  void OpenLevelUpgradedPopup(bool replace) { Open("LevelUpgrade/LevelUpgrade", replace); }
  void OpenLeaderboardPopup(bool replace) { Open("Leaderboard/LeaderboardPanel", replace); }
  void OpenGDPRPopup(bool replace) { Open("Extras/Title_Popup_GDPR", replace); }
  void OpenDailyChallengePopup(bool replace) { Open("Challenge/ChallengesPanel", replace); }
  void OpenWeeklyBonusPopup(bool replace) { Open("WeeklyBonus/WeeklyBonusPopup", replace); }
  void OpenHoldemTutorialPopup(bool replace) { Open("Extras/Title_Popup_Holdem_Tutorial", replace); }
  void OpenInboxPopup(bool replace) { Open("Extras/InboxPanel", replace); }
  void OpenActivityLogPopup(bool replace) { Open("ActivityLog/ActivityLogPanel", replace); }
  void ReferFriendPopup(bool replace) { Open("InviteFriend/InviteFriend", replace); }
  // clang-format on

 private:
  QQuickItem* Open(const QString& path, bool replace);
  void OpenWithReply(const QString& path, const ReplyEnvelope& reply, bool replace);
  void ShowMessage(const QString& message, double duration, bool tracked);

  std::vector<Ref<QQuickItem>> currentGO_;
};

enum class MenuPopup { None, FirstPurchase, Sale, WatchAnAd, Rating };

struct MenuPopupChoice {
  MenuPopup popup;
  bool replace;

  bool operator==(const MenuPopupChoice&) const = default;
};

/// The main menu's random popup for a `draw` between 0 and 1.
MenuPopupChoice ChooseMenuPopup(double draw, double secondsSinceLaunch, bool firstPurchase,
                                bool hasRated);

}  // namespace quellmoor
