#pragma once

#include <map>

#include "core/codec/envelopes.h"
#include "social/challenges/challenge_listing.h"

namespace quellmoor {

/// The day's challenges: claims each completed one, counts the claimed ones, and offers the final
/// reward once every one is claimed.
class DailyChallengeManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Makes a `ChallengeListing`.
  SCENE_FIELD(QQmlComponent, challengeListing)
  SCENE_FIELD(QQuickItem, rowParent)
  SCENE_FIELD(QQuickItem, loadingPanel)
  SCENE_FIELD(QQuickItem, actualPanel)
  /// Shown while the day has no challenges.
  SCENE_FIELD(QQuickItem, emptyGO)
  SCENE_FIELD(quellmoor::ui::Label, completeChallengesText)
  SCENE_FIELD(quellmoor::ui::Button, claimButton)
  SCENE_FIELD(quellmoor::ui::Label, leftTimeText)

  void OnUIClick(const QString& action) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void ResponseManager(const ReplyEnvelope& reply);
  void BuildList(const JsonValue& info);
  void ClaimResult(const JsonValue& response);
  void UpdateFinalReward();

  std::map<int, Ref<ChallengeListing>> challengesDic_;
  int maxChallenges_ = 0;
  int completedChallenges_ = 0;
};

}  // namespace quellmoor
