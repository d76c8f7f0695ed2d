#pragma once

#include "platform/motion/stage_overlay.h"
#include "platform/ui/widgets.h"
#include "table/cards/card_holder.h"
#include "table/seats/player_controller.h"

namespace quellmoor {

/// The lesson hand at an offline table: two robots and the player play one scripted hand of
/// Hold'em while the dealer's bubble explains each step. The stages of `tutorial` call the
/// callbacks below; nothing is sent to the server and every amount is a fixed text.
class Tutorial_TableManager : public Component, public SeatHost {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::StageOverlay, tutorial)
  SCENE_FIELD(quellmoor::TableFelt, felt)
  SCENE_FIELD(quellmoor::ui::Button, nextBtn)
  SCENE_FIELD(QQuickItem, popup)
  SCENE_FIELD(quellmoor::ui::Label, popupText)
  SCENE_FIELD(QQuickItem, handPopup)
  SCENE_FIELD(quellmoor::ui::Label, potGO)
  SCENE_LIST(quellmoor::CardHolder, cardHolders)
  /// In deal order, their faces set in the template.
  SCENE_LIST(quellmoor::CardUI, communityCards)
  SCENE_FIELD(QQuickItem, turnPanel)
  SCENE_FIELD(quellmoor::ui::Label, turnPanel_Hint)
  SCENE_FIELD(quellmoor::ui::Button, foldBtn)
  SCENE_FIELD(quellmoor::ui::Button, checkBtn)
  SCENE_FIELD(quellmoor::ui::Button, callBtn)
  SCENE_FIELD(quellmoor::ui::Button, betBtn)
  SCENE_FIELD(quellmoor::ui::Button, allinBtn)
  SCENE_FIELD(QQuickItem, raiseSlider)
  SCENE_FIELD(quellmoor::ui::Slider, raiseSliderSlider)
  SCENE_FIELD(quellmoor::ui::Label, rsTopText)
  SCENE_FIELD(quellmoor::ui::Label, rsPopupText)
  SCENE_FIELD(quellmoor::ui::Label, rsButtonText)

  /// The live controller, while its scene is shown.
  static Tutorial_TableManager* instance;

  /// Seats 0 and 1 are the robots on the small and the big blind, 2 the player.
  std::vector<Ref<PlayerController>> players;
  /// Every chip that the hand has put on the table.
  std::vector<Ref<QQuickItem>> potChipsList;

  int SeatCount() const override;

  // The stages' callbacks.
  Q_INVOKABLE void UpdateText(const QString& key);
  Q_INVOKABLE void AssignNextBtn();
  Q_INVOKABLE void Skip();
  Q_INVOKABLE void ExitToMainMenu();
  Q_INVOKABLE void OpenMainmenuScreen();
  Q_INVOKABLE void InstantiateNonLocalPlayer();
  Q_INVOKABLE void InstantiateLocalPlayer();
  Q_INVOKABLE void DealerPlayer();
  Q_INVOKABLE void UpdateSmallBlindAndBigBlind() { Play(Blinds()); }
  Q_INVOKABLE void DistributeCards();
  Q_INVOKABLE void OpenTurnpanelForCardDealt();
  Q_INVOKABLE void CallNonLocalPlayer(int index) { Play(RobotsFinishFirstRound(index)); }
  Q_INVOKABLE void CommunityCards(int n);
  Q_INVOKABLE void OpenCheckOption();
  Q_INVOKABLE void CheckNonlocalPlayer(int index) { Play(RobotsCheck(index)); }
  Q_INVOKABLE void CallNonlocalPlayer() { Play(RobotRaisesAndRobotFolds()); }
  Q_INVOKABLE void OpenRaisePanel();
  Q_INVOKABLE void OpenAllInOptionLocalPlayer();
  /// The small-blind robot goes all-in; the stage's seat number does not change who.
  Q_INVOKABLE void AllIn(int /*index*/) { Play(RobotGoesAllIn()); }
  Q_INVOKABLE void FoldNonlocalPlayer();
  Q_INVOKABLE void CommunityCardsLast(int n);
  Q_INVOKABLE void OpenHandPopup();
  Q_INVOKABLE void CloseHandPopup() { handPopup->setVisible(false); }
  Q_INVOKABLE void OpenCardHandPanel(int cardHolder);
  Q_INVOKABLE void DarkAllCards();
  Q_INVOKABLE void NormalAllCards();
  Q_INVOKABLE void Winner() { Play(Win()); }
  Q_INVOKABLE void MovePotPanelTowardsPlayer() { Play(FlyPotToPlayer()); }

  // The action panel's buttons.
  Q_INVOKABLE void Click_Me_Call();
  Q_INVOKABLE void Click_Me_Check();
  Q_INVOKABLE void RaiseSliderTextOnValuesChanged();

 private:
  enum class Turn { none, first, check, callRaise };
  struct TurnLook;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  PlayerController& Seat(int index) const;
  void OpenTurn(const TurnLook& look);
  void ShowSliderTexts(int value, int maximum);
  void HideTurnPanel();
  void MovePotChips();
  void ClearBets();
  /// The scripted action of the player is done: the next stage, unless the player has moved on.
  void FinishAction(const QString& stage);
  /// A timed step of the stage's script, which the stage's Next waits for.
  void Play(Routine step);
  bool IsStageWhole() const;

  Routine Blinds();
  Routine RobotsFinishFirstRound(int index);
  Routine RobotsCheck(int index);
  Routine RobotRaisesAndRobotFolds();
  Routine RobotGoesAllIn();
  Routine OpenTurnLater(Turn turn);
  Routine CallBtnPress();
  Routine CallAgainLocalPlayer();
  Routine DemonstrateAllIn();
  Routine Win();
  Routine FlyPotToPlayer();
  Routine OfferNext(QString stage);

  Turn turn_ = Turn::none;
  bool demonstrating_ = false;
  Routine typing_;
  Routine offering_;
  std::vector<Routine> steps_;
};

}  // namespace quellmoor
