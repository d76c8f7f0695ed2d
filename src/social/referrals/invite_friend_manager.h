#pragma once

#include "core/codec/envelopes.h"
#include "core/registry/game_manager_objects_handler.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// The refer-a-friend popup: shares the player's own code, shows how many friends have joined
/// with it on a ladder of rewards, and redeems a friend's code once.
class InviteFriendManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, actualGO)
  SCENE_FIELD(QQuickItem, loadingGO)
  SCENE_FIELD(quellmoor::ui::Label, referralAmountText)
  SCENE_FIELD(quellmoor::ui::Label, referralCodeText)
  SCENE_FIELD(quellmoor::ui::Slider, numOfReferralsSlider)
  /// Makes one marker of the ladder, with `rewardText` and `levelText` children.
  SCENE_FIELD(QQmlComponent, referalInfoGO)
  SCENE_FIELD(QQuickItem, rowParent)
  /// Shown when the ladder has no steps.
  SCENE_FIELD(QQuickItem, emptyLadderGO)
  /// 1 is the look of a reached step.
  SCENE_VALUE(QStringList, sprites)
  SCENE_FIELD(quellmoor::ui::InputField, inputField)
  SCENE_FIELD(QQuickItem, redeemedGO)
  SCENE_FIELD(QQuickItem, notRedeemedGO)
  SCENE_FIELD(QQuickItem, playGamesTextGO)
  SCENE_FIELD(quellmoor::ui::Label, playGamesText)
  SCENE_FIELD(quellmoor::ui::Button, redeemedBtn)

  void OnUIClick(const QString& action) override;

 private:
  void Awake() override;
  void OnEnable() override;
  Routine LoadLadder();
  void BuildLadder(const JsonValue& listing);
  void UpdateCodePanel();
  void Redeem();
  void ResponseManager(const ReplyEnvelope& reply);

  JsonList sliderJSONList_;
};

}  // namespace quellmoor
