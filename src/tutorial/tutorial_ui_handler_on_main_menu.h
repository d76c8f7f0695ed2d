#pragma once

#include "core/codec/envelopes.h"
#include "core/screens.h"
#include "platform/motion/stage_overlay.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// The dealer's walk over the main menu at the end of a new player's first visit. The stages of
/// `tutorial` call its callbacks; it lifts the element being explained above `tutorialPanel`.
class TutorialUIHandlerOnMainMenu : public Component, public MainMenuTour {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::StageOverlay, tutorial)
  SCENE_FIELD(QQuickItem, tutorialPanel)
  SCENE_FIELD(QQuickItem, dealerGO)
  /// Its parent is the speech bubble.
  SCENE_FIELD(quellmoor::ui::Label, popupText)
  SCENE_FIELD(QQuickItem, continueBtn)
  SCENE_FIELD(QQuickItem, chipsCanvas)
  SCENE_FIELD(QQuickItem, gemsCanvas)
  SCENE_FIELD(QQuickItem, chipsCanvas_Hint)
  SCENE_FIELD(QQuickItem, gemsCanvas_Hint)
  SCENE_FIELD(QQuickItem, dailyLoginCanvas)

  void StartTutorial() override;
  void NextStage() override;
  void OnUIClick(const QString& action) override;

  // The stages' callbacks.
  Q_INVOKABLE void OpenTutorial();
  Q_INVOKABLE void StartIntroduction();
  Q_INVOKABLE void AboutChipsAndGems();
  Q_INVOKABLE void ShowChipsHint();
  Q_INVOKABLE void ShowGemsHint();
  Q_INVOKABLE void FreeOptions();
  Q_INVOKABLE void FreeOptionsClick();
  Q_INVOKABLE void FinishTutorial();
  Q_INVOKABLE void UpdateCanvasImage(QQuickItem* canvas);
  Q_INVOKABLE void ResetCanvasImage(QQuickItem* canvas);
  Q_INVOKABLE void ContinueUpdateButton(bool active);
  Q_INVOKABLE void TextPanelState(bool state);

 private:
  void OnEnable() override;
  void ResponseManager(const ReplyEnvelope& reply);

  void UpdateText(const QString& text);
  void HideContinueWhereThePlayerMustAct();
  void EndTour();
  void LowerCounters();
  void HideHints();

  Routine typing_;
};

}  // namespace quellmoor
