/*
 * Runs the offer of chips for a video, with or without a bar of milestones. `Awake` writes the
 * text and, when the scene has a slider, lets `SetupSlider` place the markers. Replies to the
 * video event then refresh text and bar. The bar reads `videosSeen` from the local player, so the
 * listener in `AdsManager` has to run before the one here.
 */
#include "store/videos/video_panel_handler.h"

#include "core/game_manager.h"
#include "store/videos/ads_manager.h"

namespace quellmoor {
namespace {

QString ChipsPerVideo() { return Chips(ParseLong(Configuration().videoSeenReward)); }

}  // namespace

void VideoPanelHandler::Awake() {
  setVisible(ActiveScene() != Constants::GAME_SCENE);
  bodyText->SetText(GetLocalisedString("watch_an_ad_upto_single_line") + ' ' + ChipsPerVideo());
  if (viewsSlider) SetupSlider();
}

void VideoPanelHandler::OnEnable() {
  Listen(Game().OnSocketResponse, &VideoPanelHandler::ResponseManager);
}

void VideoPanelHandler::SetupSlider() {
  JsonList& steps = Registry().videoSeenRewardList;
  // `steps` is a reference, so this reorders the registry's own list.
  SortByField(steps, "level");
  const int limit = Configuration().videoSeenLimit;
  viewsSlider->SetMaxValue(limit);

  for (const JsonValue& step : steps) {
    const int level = INT_ParseAndGetValue(step, "level");
    // A step past the limit has no place on the bar, and a limit of 0 would spoil the division
    // below.
    if (level > limit || limit <= 0) continue;
    auto* marker = Instantiate<VideoMilestone>(markerTemplate.get(), viewsSlider);
    // Offsets run from minus half the width to plus half. With a width of 400 and a limit of 20,
    // level 5 lies at 400 * (0.25 - 0.5) = -100.
    SetLocalPosition(marker,
                     {viewsSlider->width() * (static_cast<double>(level) / limit - 0.5), 0});
    marker->level = level;
    marker->rewardText->SetText(Chips(LONG_ParseAndGetValue(step, "rewards")));
    marker->levelText->SetText(CoinsFormat_Short(level));
    markers_.emplace_back(marker);
  }
  // Marks what was already watched before the panel opened.
  CompleteVideoReward();
}

void VideoPanelHandler::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close") {
    Destroy(this);
  } else if (action == "watchad") {
    Ads().WatchForChips();
  } else if (action == "openads") {
    Popups().OpenWatchAnAdPopup(true);
  }
}

void VideoPanelHandler::ResponseManager(const ReplyEnvelope& reply) {
  if (!reply.success) return Network().DisplayErrors(reply);
  if (reply.event != AdsManager::kChipsEvent) return;
  bodyText->SetText(GetLocalisedString("watch_another_video") + ' ' + ChipsPerVideo() + ' ' +
                    GetLocalisedString("chips"));
  if (viewsSlider) CompleteVideoReward();
}

// Needs the slider, so callers test for it first. A marker counts as reached at its exact level:
// with 5 videos seen, level 5 is reached and level 6 is not.
void VideoPanelHandler::CompleteVideoReward() {
  const int seen = LocalPlayer().videosSeen;
  viewsSlider->SetValue(seen);
  for (const Ref<VideoMilestone>& marker : markers_) marker->SetReached(marker->level <= seen);
}

}  // namespace quellmoor
