#pragma once

#include "core/registry/player.h"
#include "platform/ui/picture.h"
#include "table/cards/card_ui.h"
#include "table/seats/pot_handler.h"
#include "table/seats/seat_host.h"
#include "table/seats/table_felt.h"
#include "table/seats/turn_ring.h"

namespace quellmoor {

enum class SittingState {
  /// Free, with a button to sit down.
  READYTOSIT,
  SIT,
  /// Free, with a button to invite a friend.
  INVITE,
  /// Free, without a button.
  NOINVITE,
};

/// One seat: who sits there, their cards, their turn and their last action. It stands inside a
/// `TableFelt`, under a `SeatHost`, and sends no request.
class PlayerController : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, sittingStateGO)
  SCENE_FIELD(QQuickItem, inviteStateGO)
  SCENE_FIELD(quellmoor::ui::Picture, inviteImage)
  SCENE_VALUE(QString, readyToSITSprite)
  SCENE_VALUE(QString, inviteSprite)

  SCENE_FIELD(QQuickItem, profileSpriteGO)
  SCENE_FIELD(quellmoor::ui::Picture, playerAvatar)
  /// Bronze, silver, gold.
  SCENE_LIST(QQuickItem, vipFrames)
  SCENE_FIELD(quellmoor::ui::Label, playerNameText)
  SCENE_FIELD(quellmoor::ui::Label, playerChipsText)
  SCENE_FIELD(quellmoor::ui::Label, expText)
  SCENE_FIELD(QQuickItem, youBadgeGO)
  SCENE_FIELD(QQuickItem, selectingAVariation)
  SCENE_LIST(QQuickItem, dealerTransforms)

  SCENE_FIELD(quellmoor::TurnRing, timerSlider)
  SCENE_VALUE(QColor, timerGreenColor)
  SCENE_VALUE(QColor, timerYellowColor)
  SCENE_VALUE(QColor, timerRedColor)

  SCENE_FIELD(QQuickItem, cardTransform)
  SCENE_FIELD(quellmoor::PotHandler, potHandler)
  SCENE_LIST(QQuickItem, potPositions)
  SCENE_FIELD(QQuickItem, allInEffect)
  /// The all-in badge.
  SCENE_FIELD(QQuickItem, allObj)
  SCENE_LIST(QQuickItem, winnerGO)
  SCENE_FIELD(QQuickItem, winnerImageTransform)

  SCENE_FIELD(QQuickItem, leftChatBubble)
  SCENE_FIELD(QQuickItem, rightChatBubble)
  SCENE_FIELD(quellmoor::ui::Label, leftChatText)
  SCENE_FIELD(quellmoor::ui::Label, rightChatText)
  SCENE_FIELD(QQuickItem, giftButton)
  SCENE_FIELD(QQuickItem, giftTransform)

  OBSERVABLE(bool, isLocalSeat, SetLocalSeat)
  OBSERVABLE(bool, greyed, SetGreyed)

  /// Shared, because a profile popup may outlive the seat.
  const std::shared_ptr<Player> player = std::make_shared<Player>();
  SittingState sittingState = SittingState::READYTOSIT;
  CardList localCardsList;

  // Both throw when the seat stands outside one.
  SeatHost& Host() const;
  TableFelt& Felt() const;

  // Who sits here: player_controller.cpp.
  /// Shows `sittingState` and what `player` holds.
  void UpdatePlayerDetails();
  /// Seats or refreshes a player. `potData` lists the table's bets, `cards` every seat's cards.
  void UpdatePlayerDetails(const JsonValue& profile, const QString& dealerID = {},
                           const JsonValue& potData = {}, bool isRelogin = false,
                           const JsonValue& cards = {});
  int GetAndUpdateLocalPosition(int maxSeat);
  /// The seat's chips and its dealer button follow.
  void MoveTo(QQuickItem* anchor);
  void AssignDealer(const QString& dealerID);
  void ShowNameAndLevelPanel();
  void ShowStackText(const QString& text);
  void SelectingAVariationPopup(bool state) { selectingAVariation->setVisible(state); }
  void NormalPlayerUI();
  void DarkPlayerUI();
  void ResetPlayerData();
  /// Set the free state first.
  void UnseatFromTable();
  Q_INVOKABLE void TakeSeat();
  void OnUIClick(const QString& action) override;
  void UpdateDetailsForTutorial(bool localPlayer);
  void UpdateDealerGOForTutorial(QQuickItem* trans);

  // The turn and its action: seat_actions.cpp. `chips` is the stack after the action.
  /// `value` of `maxValue` seconds are already used.
  void StartTimerUI(double value, double maxValue);
  void ResetTimeSlider();
  void ResetTickSound();
  void Fold();
  void Check();
  void Call(qint64 amount, qint64 chips);
  /// `amount` is the seat's whole bet of the street.
  void Raise(qint64 amount, qint64 chips);
  void All_In(qint64 amount, qint64 chips);
  void Bet_Blackjack(qint64 amount, qint64 chips);
  void UpdateCoins(qint64 amount, bool isAllIn);
  void ClearDataAfterCardsDealt();
  void DealerTip() { potHandler->Instantiate_DealerTip(); }
  QQuickItem* Lucky7ChipMovement(const QString& bet) { return potHandler->Instantiate_Lucky7(bet); }
  void ShowWinEffect();

  // The seat's cards: seat_cards.cpp. Codes beyond the cards that it holds are ignored.
  void AddCard(int code);
  /// Two cards, face down.
  void DistributeCards();
  void SetCards(const JsonValue& cards);
  void OpenCardsAtGameOver(const JsonValue& cards);
  void OpenCard_Tutorial(const std::vector<int>& cardArray);
  void Winner(int winningCardNumber) { HighlightFirst(localCardsList, winningCardNumber, true); }
  void DarkCards();
  void NormalCards();

  // Chat and gifts: seat_social.cpp.
  void DisplayChat(const QString& msg);
  /// Gives the seconds that it plays; 0 for an unknown key.
  double ShowEmote(const QString& key, QQuickItem* parent);
  /// Makes `obj` the seat's one gift.
  void ClearGifts(QQuickItem* obj);
  /// A gift for the table to fly, on the chip layer at scale 0. Throws when `id` names none.
  QQuickItem* SendGiftResponse(const QString& id);

 private:
  static constexpr double kRingStopped = -1;

  void Awake() override { ResetPlayerData(); }
  void Start() override;
  void Update() override;

  double GetPlayerSize() const;
  void UpdateLocalPlayer(const JsonValue& profile, bool isRelogin);
  void ShowBets(const JsonValue& potData);
  void ResumeHand(const JsonValue& cards);
  void MoveDealerButton();
  void ShowExperienceGain(qint64 gain);
  void HideEffects();

  void ColourRing(double usedShare);
  void ShowAction(const char* sound, const char* markerState);
  void ThrowCardsAway();
  void ShowReceivedGift(const QString& id);

  /// Seconds of the turn used so far.
  double currentTimer_ = kRingStopped;
  double turnLength_ = 0;
  QColor ringTarget_;
  /// The tick has not sounded in this turn.
  bool canUpdateSound_ = false;
};

}  // namespace quellmoor
