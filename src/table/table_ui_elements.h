#pragma once

#include <deque>

#include "platform/net/json_value.h"
#include "platform/ui/widgets.h"
#include "table/cards/strength_bar_popup_handler.h"

namespace quellmoor {

class PlayerController;

/// The widgets of the live table that lie outside the felt and the action buttons.
class TableUIElements : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Above the table, for what flies or pops up over it.
  SCENE_FIELD(QQuickItem, popupParent)
  SCENE_FIELD(QQuickItem, tableNameGO)
  SCENE_FIELD(quellmoor::ui::Label, tableTypeText)
  SCENE_FIELD(quellmoor::ui::Label, blindsOnTableText)
  SCENE_FIELD(quellmoor::ui::Label, viewersText)
  SCENE_FIELD(quellmoor::ui::Label, waitingText)
  SCENE_FIELD(quellmoor::ui::Label, gameStartText)
  SCENE_FIELD(QQuickItem, privateCodePanel)
  SCENE_FIELD(quellmoor::ui::Label, privateCodeText)

  // The pot and its payout.
  SCENE_FIELD(QQuickItem, potGO)
  SCENE_FIELD(quellmoor::ui::Label, potText)
  SCENE_FIELD(QQmlComponent, potMarkerTemplate)
  /// Holds the banner of the winning hand.
  SCENE_FIELD(QQuickItem, winningHandGO)

  // The hand's strength.
  SCENE_FIELD(quellmoor::StrengthBarPopupHandler, strengthBar)
  SCENE_FIELD(quellmoor::ui::Slider, cardStrengthSlider)
  SCENE_FIELD(quellmoor::ui::Label, cardStrengthText)
  /// Holds the banner of the local player's hand.
  SCENE_FIELD(QQuickItem, handTypeText)
  SCENE_FIELD(QQmlComponent, hintCardTemplate)

  // The raise panel.
  SCENE_FIELD(QQuickItem, raisePanel)
  SCENE_FIELD(quellmoor::ui::Slider, raiseSlider)
  SCENE_FIELD(quellmoor::ui::Label, raiseSliderText)
  SCENE_FIELD(QQuickItem, raiseTextOnPanel)
  SCENE_FIELD(quellmoor::ui::Label, raiseTextOnPanelText)
  SCENE_FIELD(quellmoor::ui::Label, raiseMaxText)
  SCENE_FIELD(QQuickItem, allInParticleGO)

  // Lucky 7.
  SCENE_FIELD(QQuickItem, luckySevenABSPanel)
  /// Below, seven, above.
  SCENE_LIST(quellmoor::ui::Label, multiplierTexts)
  /// Above, below, seven.
  SCENE_LIST(QQuickItem, betTransforms)
  SCENE_FIELD(QQuickItem, hint_lucky7)

  // Blackjack.
  SCENE_FIELD(quellmoor::ui::Label, dealerBlackjackTotalText)

  // Dealer's choice.
  SCENE_FIELD(quellmoor::ui::Label, selectedVariationGO)

  // Gifts.
  OPTIONAL_SCENE_FIELD(QQuickItem, giftsPanel)

  // The dealer's thank-you for a tip.
  SCENE_FIELD(QQuickItem, dealerTipMessageGO)
  SCENE_FIELD(quellmoor::ui::Label, dealerTipMessageText)
  SCENE_FIELD(QQmlComponent, heart_Dealer_TipObj)
  SCENE_FIELD(QQuickItem, heartPosTransform)

  /// Made in development only: it lets a tester choose the cards.
  SCENE_FIELD(QQmlComponent, cardTestPanel)

  void ShowWaitingText(const QString& text);
  /// Flies a marker with `amount` from the pot to the seat; `msg` is the kind of pot.
  void GameOverPotWinner(const PlayerController& seat, qint64 amount, const QString& msg);

  /// Throws when `bet` names no area.
  QPointF GetLucky7BetPosition(const QString& bet) const;

  void OpenGiftPanel();
  void CloseGiftPanel();

  /// The dealer thanks each tipper in turn, in the order the tips came.
  void QueueDealerThanks(PlayerController& seat);
  bool pickDealerTip = true;

  // The blackjack choices, each sent as it is tapped. They stay until the server takes one.
  Q_INVOKABLE void BetBlackjack_Min();
  Q_INVOKABLE void BetBlackjack_Max();
  Q_INVOKABLE void BetBlackjack_Repeat();
  Q_INVOKABLE void StandBlackjack();
  Q_INVOKABLE void HitBlackjack();
  Q_INVOKABLE void DoubleBlackjack();
  Q_INVOKABLE void SplitBlackjack();
  Q_INVOKABLE void YesInsuranceBlackjack();
  Q_INVOKABLE void NoInsuranceBlackjack();

  Q_INVOKABLE void SetPlayerCard() { SendTestCards("setCards"); }
  Q_INVOKABLE void SetDealCard() { SendTestCards("dealCards"); }

 private:
  void Start() override;
  void SendTestCards(const QString& request);
  void SendBlackjackChoice(const QString& request, const JsonValue& data);

  Routine ThankTippers();

  Ref<ui::InputField> inputField_;
  std::deque<Ref<PlayerController>> dealerTipQueue_;
};

}  // namespace quellmoor
