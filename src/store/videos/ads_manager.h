#pragma once

#include "core/codec/envelopes.h"
#include "platform/engine/component.h"

namespace quellmoor {

/// What a view asks for when its video has been watched, and the keys of what it says otherwise.
struct VideoReward {
  const char* request;
  const char* failed = "failed";
  const char* skipped = "skipped";
};

/// The way to the rewarded videos. Part of the game-wide object, so a video's reward is claimed,
/// and its chips are credited once, whichever views are open by then.
class AdsManager : public Component, public Singletons<AdsManager> {
  Q_OBJECT
  QML_ELEMENT

 public:
  static constexpr auto kChipsEvent = "video_rewards";

  bool IsRewardedAdReady() const;
  Routine ShowRewardedVideoAd(VideoReward reward);
  /// A video for free chips. False, after saying so, when the player has seen all of today's.
  bool WatchForChips();

 private:
  void OnEnable() override;
  void Start() override;
};

inline AdsManager& Ads() { return AdsManager::instance(); }

}  // namespace quellmoor
