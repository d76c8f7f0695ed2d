#pragma once

#include "core/codec/envelopes.h"
#include "store/bonuses/weekly_bonus_listing.h"

namespace quellmoor {

/// The days of the login week: claims today's reward, then offers it once more for a video.
class WeeklyBonusPopup : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Makes a `WeeklyBonusListing`.
  SCENE_FIELD(QQmlComponent, cardTemplate)
  SCENE_FIELD(QQuickItem, cardParent)
  SCENE_FIELD(quellmoor::ui::Button, claimRewardButton)
  /// The claim view and the doubling view.
  SCENE_FIELD(QQuickItem, dailyBonusGO)
  SCENE_FIELD(QQuickItem, doubleAdsGO)
  SCENE_FIELD(quellmoor::ui::Button, watchAdsbtn)
  SCENE_FIELD(quellmoor::ui::Label, doubleAdsText)

  void OnUIClick(const QString& action) override;

 private:
  void OnEnable() override;
  void Start() override;

  void ResponseManager(const ReplyEnvelope& reply);
  void UpdateClaimButton();
  void TakeBalances(const JsonValue& response);
  void AnnounceBalances();
  Routine ShowClaim(JsonValue rewards);
  Routine ShowDoubling();
  void CloseUI();

  std::vector<Ref<WeeklyBonusListing>> weeklyBonusListings_;
  /// The menu is told of new balances only when the chips are on their way to it.
  bool hasUnannouncedReward_ = false;
};

}  // namespace quellmoor
