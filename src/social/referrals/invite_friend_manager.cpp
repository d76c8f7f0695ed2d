/*
 * Shows the rewards for inviting friends and lets the player share a code or redeem one.
 * LoadLadder, started by Awake, waits for the reward listing and then fills the ladder, the texts
 * and the code panel. Redeem sends an entered code to the server, and ResponseManager handles the
 * answer, updating the local player before it redraws the panel and notifies other listeners.
 * Codes, balances and the referral count live in LocalPlayer, while the amounts come from
 * Configuration.
 */
#include "social/referrals/invite_friend_manager.h"

#include "core/game_manager.h"
#include "platform/device/device.h"

namespace quellmoor {
namespace {

constexpr double kBarSeconds = 0.5;

/// A setting's amount; 0 while the configuration has none.
qint64 Amount(const QString& setting) { return setting.isEmpty() ? 0 : ParseLong(setting); }

}  // namespace

void InviteFriendManager::Awake() { LoadLadder(); }

void InviteFriendManager::OnEnable() {
  Listen(Game().OnSocketResponse, &InviteFriendManager::ResponseManager);
}

Routine InviteFriendManager::LoadLadder() {
  loadingGO->setVisible(true);
  actualGO->setVisible(false);
  const QString url = Configuration().SOCKET_URL + "/referRewards";
  // The coroutine pauses here with the loading view up; without a listing the maintenance popup
  // opens and nothing below runs.
  const std::optional<JsonValue> listing = co_await Network().RequestListing(url);
  if (!listing) {
    Popups().OpenGeneralPopup(PopupType::Maintenance, true);
    co_return;
  }
  loadingGO->setVisible(false);
  actualGO->setVisible(true);
  BuildLadder(*listing);
  referralAmountText->SetParameter("VALUE",
                                   '$' + CoinFormat_Long(Amount(Configuration().userReferChips)));
  referralCodeText->SetParameter("VALUE", LocalPlayer().myCode);
  UpdateCodePanel();
}

void InviteFriendManager::BuildLadder(const JsonValue& listing) {
  for (const JsonValue& step : listing["data"]) sliderJSONList_.push_back(step);
  // The last step after sorting sets the top of the slider, so the highest id must carry the
  // highest level.
  SortByField(sliderJSONList_, "id");
  emptyLadderGO->setVisible(sliderJSONList_.empty());
  if (sliderJSONList_.empty()) return;

  const int referrals = LocalPlayer().referralCount;
  const double top = INT_ParseAndGetValue(sliderJSONList_.back(), "level");
  numOfReferralsSlider->SetRange(0, top);
  tween::Number(numOfReferralsSlider, "value", referrals, kBarSeconds);
  for (const JsonValue& step : sliderJSONList_) {
    const int level = INT_ParseAndGetValue(step, "level");
    auto* marker = InstantiateItem(referalInfoGO.get(), rowParent);
    // Steps at 5, 10 and 20 put the markers at 0.25, 0.5 and 1; the test on top prevents a
    // division by zero. With 12 referrals the first two get sprite 1 and the last sprite 0.
    marker->setProperty("fraction", top > 0 ? level / top : 0);
    marker->setProperty("rewardText", Chips(LONG_ParseAndGetValue(step, "reward")));
    marker->setProperty("levelText", CoinsFormat_Short(level));
    marker->setProperty("sprite", sprites.value(referrals >= level ? 1 : 0));
  }
}

void InviteFriendManager::UpdateCodePanel() {
  const Player& player = LocalPlayer();
  const qint64 minimum = Amount(Configuration().userReferralCodeMinimumGames);
  // All three parts are hidden first, so exactly one shows afterwards, even if the state has
  // changed since the last call.
  playGamesTextGO->setVisible(false);
  redeemedGO->setVisible(false);
  notRedeemedGO->setVisible(false);
  // With a minimum of 5, a player with 4 games gets the notice and one with 5 reaches the code
  // part.
  if (player.totalGamesPlayed < minimum) {
    playGamesTextGO->setVisible(true);
    playGamesText->SetParameter("VALUE", QString::number(minimum));
  } else {
    (player.referralCode == "null" ? notRedeemedGO : redeemedGO)->setVisible(true);
  }
}

void InviteFriendManager::OnUIClick(const QString& action) {
  Sounds().Play();
  const QString& code = LocalPlayer().myCode;
  if (action == "close") {
    Destroy(this);
  } else if (action == "refer") {
    Device::instance().Share("Play Quellmoor and Play with Me! Use this code " + code +
                             " and free chips. Download the game from the link.\n" +
                             Game().settings.referralShareLink);
  } else if (action == "copy") {
    Device::instance().CopyToClipboard(code);
    Popups().OpenGeneralMessage("Text Copied!");
  } else if (action == "redeem") {
    Redeem();
  }
}

void InviteFriendManager::Redeem() {
  if (inputField->Text().isEmpty()) {
    Popups().OpenGeneralMessage("Not Empty");
    return;
  }
  // Stays disabled while the request is under way; ResponseManager enables it again for the
  // rejections it lists.
  redeemedBtn->SetInteractable(false);
  Network().EmitData(
      "referral_code",
      JsonValue::Object({{"referral_code", CheckForValidString(inputField->Text())}}));
}

void InviteFriendManager::ResponseManager(const ReplyEnvelope& reply) {
  if (!reply.success) {
    static const QStringList kRejectedCodes{"lowPlayedGames", "sameCode", "invalidCode"};
    if (reply.event == "referral_code" && kRejectedCodes.contains(reply.message)) {
      redeemedBtn->SetInteractable(true);
    }
  } else if (reply.event == "referral_code") {
    Player& player = LocalPlayer();
    // The server sends no code back; anything but "null" marks the code as redeemed.
    player.referralCode = "sdcajsc";
    // A balance that the reply leaves out keeps its present value.
    player.mainchips = STRING_ParseAndGetValue(reply.response, "mainchips", player.mainchips);
    player.gems = STRING_ParseAndGetValue(reply.response, "gems", player.gems);
    Popups().OpenGeneralMessage(CoinsFormat_Short(Amount(Configuration().userReferralChips)) +
                                " added successfully!");
    // Needs the new referralCode, by which it chooses the redeemed view.
    UpdateCodePanel();
    Game().updateChipsAndGemsAction({});
  }
}

}  // namespace quellmoor
