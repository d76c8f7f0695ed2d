/*
 * Plays rewarded videos and credits the chips for them. `WatchForChips` checks the daily
 * allowance, and `ShowRewardedVideoAd` waits for the video and sends the request once it has
 * finished. Chips are added later, in `UpdateReward`, when a successful reply arrives under the
 * same name as the request, `kChipsEvent`.
 */
#include "store/videos/ads_manager.h"

#include "core/game_manager.h"
#include "platform/services/outside_services.h"
#include "store/store_texts.h"

namespace quellmoor {
namespace {

constexpr auto kRewardedId = "rewardedVideo";

void UpdateReward(const ReplyEnvelope& reply) {
  if (!reply.success || reply.event != AdsManager::kChipsEvent) return;
  const qint64 bonus = LONG_ParseAndGetValue(reply.response, "bonus");
  Player& player = LocalPlayer();
  player.AddChips(bonus);
  // Raising the count to at least 1 before subtracting keeps it from going negative: 3 becomes 2,
  // and 0 stays 0.
  player.dailyVideoRemaining = std::max(player.dailyVideoRemaining, 1) - 1;
  player.videosSeen = INT_ParseAndGetValue(reply.response, "dailyvideoseen");
  Popups().OpenGeneralMessage(Chips(bonus) + ' ' + GetLocalisedString("added_successfully"));
  Game().updateChipsAndGemsAction({});
}

}  // namespace

// Subscribed before any view, which therefore finds the player's record up to date.
void AdsManager::OnEnable() { Listen(Game().OnSocketResponse, UpdateReward); }

void AdsManager::Start() {
  Services().advertising->Initialise(Game().settings.adsGameId, Game().settings.adsTestMode);
}

bool AdsManager::IsRewardedAdReady() const { return Services().advertising->IsReady(kRewardedId); }

Routine AdsManager::ShowRewardedVideoAd(VideoReward reward) {
  if (!IsRewardedAdReady()) co_return ShowMessage("ad_not_ready");
  const VideoResult result = co_await Services().advertising->Show(kRewardedId);
  if (result == VideoResult::Finished) {
    Network().EmitData(reward.request);
  } else {
    ShowMessage(result == VideoResult::Skipped ? reward.skipped : reward.failed);
  }
}

bool AdsManager::WatchForChips() {
  if (LocalPlayer().dailyVideoRemaining <= 0) {
    ShowMessage("daily_limit");
    return false;
  }
  // The routine is not awaited, so true says that the daily limit allowed a video, not that one
  // was ready or watched to its end.
  ShowRewardedVideoAd({kChipsEvent});
  return true;
}

}  // namespace quellmoor
