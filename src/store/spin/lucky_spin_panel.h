#pragma once

#include "core/codec/envelopes.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

struct SpinResult;

/// The wheel of fortune: an inner ring of prizes and an outer ring of multipliers, which play out
/// what the server has drawn. Between spins it sells ways to shorten the wait.
class LuckySpinPanel : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Each ring, the parent of its labels, and the template of a label that turns about its centre.
  SCENE_FIELD(QQuickItem, wheelInnerTransform)
  SCENE_FIELD(QQuickItem, wheelInnerTextParent)
  SCENE_FIELD(QQmlComponent, wheelInnerText)
  SCENE_FIELD(QQuickItem, wheelOuterTransform)
  SCENE_FIELD(QQuickItem, wheelOuterTextParent)
  SCENE_FIELD(QQmlComponent, wheelOuterText)
  SCENE_FIELD(QQuickItem, wheelMultiplierTransform)
  SCENE_FIELD(quellmoor::ui::Label, multiplierText)
  /// Has the states "idle", "play_1" and "play_2".
  SCENE_FIELD(quellmoor::Animator, wheelAnimator)
  SCENE_FIELD(QQuickItem, effectGO)

  SCENE_FIELD(QQuickItem, spinPanel)
  SCENE_FIELD(QQuickItem, waitPanel)
  SCENE_FIELD(quellmoor::ui::Button, spinBtn)
  SCENE_FIELD(quellmoor::ui::Button, spinBtn_wait)
  SCENE_FIELD(quellmoor::ui::Button, closeBtn)
  /// The highlights of the gems tab and the video tab.
  SCENE_LIST(QQuickItem, tabImgs)
  SCENE_FIELD(quellmoor::ui::Label, spinTimerText)
  SCENE_FIELD(quellmoor::ui::Label, gemsReqText)

  SCENE_FIELD(quellmoor::ui::Label, mainChipsText)
  SCENE_FIELD(quellmoor::ui::Label, currentWinningText)
  SCENE_FIELD(quellmoor::ui::Label, totalWinningText)
  SCENE_FIELD(quellmoor::ui::Label, vipBonusText)
  SCENE_FIELD(quellmoor::ui::Label, dailyStreakText)

  /// The points of the daily-streak track, and the arrow that travels it with its label.
  SCENE_LIST(QQuickItem, paths)
  SCENE_FIELD(QQuickItem, arrowTransform)
  SCENE_FIELD(quellmoor::ui::Label, dailyLoginPercent)

  /// The wait is to be shortened with gems rather than with a video.
  OBSERVABLE(bool, isGemOnWaitPanel, SetGemOnWaitPanel, true)

  void OnUIClick(const QString& action) override;

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void BuildRings();
  void ResetHandle();
  void ResetUI();
  void UpdateUI();
  void UpdateTabs();

  void LuckySpinRoll();
  void DecreasingTimer();
  void UpdatePanel(const ReplyEnvelope& reply);
  void OnSpinRefused(const ReplyEnvelope& reply);
  void OnWaitShortened(const JsonValue& response);

  // The spin itself, in spin_sequence.cpp.
  void Init(const JsonValue& response);
  void Play(const SpinResult& result);
  void EndSpin();

  Tween spin_;
  int gemsReq_ = 0;
  bool canDisplayRemainingTime_ = false;
};

}  // namespace quellmoor
