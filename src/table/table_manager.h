#pragma once

#include "core/game_manager.h"
#include "table/betting_prompt.h"
#include "table/lucky7/lucky7_board.h"
#include "table/network_controller.h"
#include "table/panels/exit_panel.h"
#include "table/panels/table_details.h"
#include "table/seats/player_controller.h"
#include "table/table_ui_elements.h"

namespace quellmoor {

class ChatManager;

using Constants::TableType;

/// The live table: what the server has said about it, and a handler for each of its events.
/// `NetworkController` calls the handlers and paces them. Each topic has a source file of its own.
class TableManager : public Component, public SeatHost {
  Q_OBJECT
  QML_ELEMENT

  // The table's state and life: table_manager.cpp.
 public:
  SCENE_FIELD(quellmoor::NetworkController, networkController)
  SCENE_FIELD(quellmoor::TableUIElements, elements)
  SCENE_FIELD(quellmoor::TableFelt, felt)
  SCENE_FIELD(quellmoor::TableDetails, tableDetails)
  SCENE_FIELD(quellmoor::ui::Slider, levelPanelSlider)
  SCENE_FIELD(quellmoor::ui::Label, levelText)
  SCENE_FIELD(quellmoor::ui::Picture, levelImage)

  QString gameTableID;
  /// The variation that is being played at a dealer's-choice table.
  QString tableNameType;
  QString privateTableCode;
  int max_seats = 0;
  /// Seconds.
  double turn_countdown = 0;
  qint64 small_blind = 0;
  qint64 big_blind = 0;
  /// The big blind at entry.
  qint64 bigBlindForRaiseSlider = 0;
  qint64 min_coins = 0;
  qint64 max_coins = 0;
  qint64 buyin_coins_lucky7 = 0;
  /// Every seat, by seat number.
  std::vector<Ref<PlayerController>> playersList;
  /// The occupied ones.
  std::vector<Ref<PlayerController>> playersList_Count;

  void EnterGame(const ReplyEnvelope& reply);
  void Relogin(const ReplyEnvelope& reply);
  /// Clears the hand away, unless one is being played.
  void ResetTableData();
  void CalculatePlayerLocalPosition() override;
  void UpdateViewersText(int count);
  void UpdateExperienceData();
  void OnUIClick(const QString& action) override;

  // Null when there is no such seat.
  PlayerController* FindPlayerFromUserID(const QString& uid) const;
  PlayerController* FindPlayerFromSeatPosition(int seatNumber) const;
  /// The seat of the player whose "uid" the object carries.
  PlayerController* SeatOf(const JsonValue& object) const;

 private:
  void OnEnable() override;
  void Start() override;

  int SeatCount() const override { return max_seats; }
  double TurnLength() const override { return turn_countdown; }
  void OnLocalSeatUpdated(PlayerController& seat, bool isRelogin) override;
  void OnLocalSeatReset() override;

  void UpdateTableData_Look(const JsonValue& look);
  void AssignTableType(const QString& name);
  void InstantiateAllSeats();
  void InstantiateGamers(const JsonValue& look, bool relogin);
  void ClearHand();
  void UpdateChipsAndGems(const QString& reason);

  // Sitting down, standing up and leaving: seating.cpp.
 public:
  SCENE_FIELD(quellmoor::ExitPanel, exitPanel)
  SCENE_FIELD(QQuickItem, inAppBtn)
  SCENE_FIELD(QQuickItem, chatBtn)
  SCENE_FIELD(QQuickItem, dealerTipBtn)

  // What the server allows the local player.
  bool takeseat = false;
  bool unseat = false;
  bool switchTableBool = false;
  bool cardBar = false;
  /// The server has this player at a table and has not refused to let them go.
  bool canLeave = false;
  bool isSeatTaken = false;
  /// The player stands up by choice, and so is offered no chips.
  bool unseatTableBool = false;

  void TakeSeat(const ReplyEnvelope& reply);
  void TableCommands(const JsonValue& flags);
  void Ready(const ReplyEnvelope& reply);
  void StartGame_Countdown(const ReplyEnvelope& reply);
  void StartSoon(const ReplyEnvelope& reply);
  void Unseat(const ReplyEnvelope& reply);
  void Leave(const ReplyEnvelope& reply);
  void SwitchTable(const ReplyEnvelope& reply);
  void EnableChatBtn();
  /// For five seconds.
  void DisableChatBtn();
  void OpenShop();
  void DisableGiftsButtons();
  void OpenFriendsListingForInvite() override;
  Q_INVOKABLE void SharePrivateTableCode();

 private:
  void OpenGiftPanel() override { elements->OpenGiftPanel(); }

  void ShowSitNGoCommands();
  void ShowSpectatorCommands();
  void ShowSeatedCommands();
  void ChangeFreeSeats(SittingState from, SittingState to);
  void EnableGiftsButtons();
  void AddToSeated(PlayerController* seat);
  QString SitNGoWaitingText() const;
  void UnseatFromTable(const JsonValue& response);
  void UnseatLocalPlayer(PlayerController& seat, const JsonValue& response);

  // A hand, from the blinds to the last bet: hand_flow.cpp.
 public:
  qint64 tablePot = 0;

  void StartGame(const ReplyEnvelope& reply);
  void DealCards(const ReplyEnvelope& reply);
  void SeeCards(const ReplyEnvelope& reply);
  void CardBar(const ReplyEnvelope& reply);
  void MoveTurn(const ReplyEnvelope& reply);
  void Fold(const ReplyEnvelope& reply);
  void Check(const ReplyEnvelope& reply);
  void Call(const ReplyEnvelope& reply);
  void Raise(const ReplyEnvelope& reply);
  void AllIn(const ReplyEnvelope& reply);
  /// Brings the pot up to date; `move` also shows it and gathers the bets into it.
  void UpdateLocalPlayerMenuUI(bool move);
  void ClearPotValuesofEachPlayer();

 private:
  void SeatPlayersOfHand(const JsonValue& room);
  void ShowCheckToggle();
  void DisplaySharedCard_Deal(const JsonValue& codes);
  void AddSharedCard(int code);
  void GlowBestHand(const PlayerController& seat, const JsonValue& codes);
  void SetCardBar(double bar, const QString& handName);
  /// Starts the ring of the seat that `response` names, and gives that seat or null.
  PlayerController* StartTurn(const JsonValue& response);
  void CollectBetChips();

  qint64 previousTablePot_ = 0;
  std::vector<Ref<QQuickItem>> potChipsList_;
  CardList sharedCards_;
  CardList hintCards_;

  // The local player's choices: prompt.cpp.
 public:
  SCENE_FIELD(QQuickItem, playPanel)
  SCENE_FIELD(quellmoor::ui::Button, foldButton)
  SCENE_FIELD(quellmoor::ui::Button, checkButton)
  SCENE_FIELD(quellmoor::ui::Button, callButton)
  SCENE_FIELD(quellmoor::ui::Button, raiseButton)
  SCENE_FIELD(quellmoor::ui::Button, all_inButton)
  SCENE_FIELD(quellmoor::ui::Button, extraButtons_AllinButton)
  SCENE_FIELD(quellmoor::ui::Button, extraButtons_FullPotButton)
  SCENE_FIELD(quellmoor::ui::Button, extraButtons_HalfPotButton)
  SCENE_FIELD(quellmoor::ui::Button, extraButtons_BetPotButton)
  SCENE_FIELD(QQuickItem, turnHintGO)
  SCENE_FIELD(quellmoor::ui::Label, turnHintText)
  /// Holds the toggles that choose an action ahead of the turn.
  SCENE_FIELD(QQuickItem, nonplayPanel)
  SCENE_FIELD(quellmoor::ui::Toggle, checkFoldToggle)
  SCENE_FIELD(quellmoor::ui::Toggle, checkToggle)
  SCENE_FIELD(quellmoor::ui::Toggle, callToggle)
  SCENE_FIELD(quellmoor::ui::Toggle, allinToggle)
  SCENE_FIELD(quellmoor::ui::Toggle, foldToggle)

  RaiseRange raiseRange;
  qint64 raiseSliderAmount = 0;
  bool allInOnRaiseSlider = false;

  void Prompt(const ReplyEnvelope& reply) { UpdatePromptOnTurn(reply.json); }
  void UpdatePromptOnTurn(const JsonValue& prompt);
  void EnableTogglesForAllinFold();
  Q_INVOKABLE void RaiseSliderTextOnValuesChanged();

 private:
  /// Whether a toggle chose an action that the prompt allows.
  bool SendPreselectedAction();
  void ShowCallOffer();
  void ShowRaiseOffer();
  void ShowRaiseAmount();
  void AssignRaisePanelExtraButtons();
  void UpdateTurnPanelButtons();
  void ShowPreActions();
  void HideActionPanels();
  void SwitchOffToggles();

  BettingPrompt prompt_;

  // The showdown: showdown.cpp.
 public:
  /// Opens the gate itself, once the last pot is paid.
  void GameOver(const ReplyEnvelope& reply);
  void ShowTableWinCards(const JsonValue& rankCards, PlayerController& seat);
  void DarkAllPlayersUIWithCards();
  void DisableAllSharedCard();

 private:
  Routine PlayShowdown(ReplyEnvelope reply);
  Routine RevealCards(JsonValue entries);
  Routine PayPot(JsonValue pot);
  void PayPlayer(const JsonValue& pot, const JsonValue& entry);

  Timer pendingReset_;

  // Sit-n-Go and dealer's choice.
 public:
  SCENE_FIELD(QQuickItem, nextBlindGO)
  SCENE_FIELD(quellmoor::ui::Label, nextBlindTimerText)
  SCENE_FIELD(quellmoor::ui::Label, nextBlindText)
  SCENE_FIELD(quellmoor::ui::Label, currentBlindText)

  bool isSitNGOGameRunning = false;
  /// Seconds until the blinds rise.
  double blindTimer = 0;

  void SitNGo_Timer(const ReplyEnvelope& reply);
  void SitNGo_Winner(const ReplyEnvelope& reply);
  /// The big blind being played now, also at a Sit-n-Go whose blinds have begun to rise.
  qint64 CurrentBigBlind() const;
  void AssignVariationType(const QString& name);

  // Dealer's choice: variation/variation_events.cpp.
  void OpenChooseVariationPopup(const ReplyEnvelope& reply);
  void VariationType(const ReplyEnvelope& reply);
  void VariationOptions(const ReplyEnvelope&) {}
  void ResetVariationofAllPlayers(const ReplyEnvelope& reply);
  /// Every seat stops showing that its player is choosing.
  void DisableAllHighlightFromVariation();

 private:
  void ShowCurrentBlinds(qint64 bigBlind);
  Routine CountBlindsDown();

  Routine blindCountdown_;

  // Chat, gifts, the dealer's tip, friends and the account: social_events.cpp.
 public:
  /// A `ChatManager`. The panel is made the first time it is opened, and kept.
  SCENE_FIELD(QQmlComponent, chatPanelTemplate)
  ChatManager& chatManager();
  Q_INVOKABLE void OpenChat();
  void DisplayChat(const ReplyEnvelope& reply);
  void SendGifts(const ReplyEnvelope& reply);
  void ShowDealerTip(const ReplyEnvelope& reply);
  void ViewFriends(const ReplyEnvelope& reply);
  void AddFriend(const ReplyEnvelope& reply);
  void AddFriendResponse(const ReplyEnvelope& reply);
  void RemoveFriend(const ReplyEnvelope& reply);
  void FriendStatus(const ReplyEnvelope& reply);
  void LevelCompleted(const ReplyEnvelope& reply);
  void OpenPackages(const ReplyEnvelope& reply);

 private:
  Ref<ChatManager> chatManager_;

  // Blackjack: blackjack.cpp.
 public:
  SCENE_FIELD(QQuickItem, beforeBetPanel)
  SCENE_FIELD(QQuickItem, afterBetPanel)
  SCENE_FIELD(QQuickItem, insurancePanel)
  SCENE_FIELD(quellmoor::ui::Button, minBetBlackjackButton)
  SCENE_FIELD(quellmoor::ui::Button, maxBetBlackjackButton)
  SCENE_FIELD(quellmoor::ui::Button, repeatBetBlackjackButton)
  SCENE_FIELD(quellmoor::ui::Button, standBetBlackjackButton)
  SCENE_FIELD(quellmoor::ui::Button, hitBetBlackjackButton)
  SCENE_FIELD(quellmoor::ui::Button, doubleBetBlackjackButton)
  SCENE_FIELD(quellmoor::ui::Button, splitBetBlackjackButton)
  SCENE_FIELD(quellmoor::ui::Button, yesInsuranceBlackjackButton)
  SCENE_FIELD(quellmoor::ui::Button, noInsuranceBlackjackButton)

  // The last blackjack prompt. The amounts are the server's text, "null" where none is offered.
  QString _minCoins;
  QString _maxCoins;
  QString _repeatCoins;
  QString _double;
  bool _split = false;
  bool _stand = false;
  bool _hit = false;

  /// The local player's turn: the bet choices, or the play choices once the bet is down.
  void BlackjackMoveturn(const ReplyEnvelope& reply);
  void Bet_Blackjack(const ReplyEnvelope& reply);
  void Insurance_MoveTurn(const ReplyEnvelope& reply);
  void DealDealerCards(const ReplyEnvelope& reply);
  void GameOver_Blackjack(const ReplyEnvelope& reply);
  /// Whether a tap on the choices makes a choice, rather than repeat the last one of this turn.
  bool IsNewBlackjackChoice();

 private:
  /// Part of hiding the action panels, at every table.
  void HideBlackjackPanels();

  static constexpr double kNoChoice = -std::numeric_limits<double>::infinity();
  /// In real time; a new turn forgets it.
  double lastChoiceAt_ = kNoChoice;

  // Lucky 7: lucky7/dice_table.cpp.
 public:
  /// The controls with which the local player bets.
  SCENE_FIELD(QQuickItem, lucky7Panel)
  SCENE_FIELD(quellmoor::Lucky7Board, lucky7Board)

  void Lucky_7_CountdownTimer(const ReplyEnvelope& reply);
  void BettingTimer_Lucky_7(const ReplyEnvelope& reply);
  /// Also "stand" at this table. Opens the gate itself, first.
  void Bet_Lucky_7(const ReplyEnvelope& reply);
  /// Leaves the gate to the dice, which open it once they have shown the result.
  void Dice_Roll_Lucky_7(const ReplyEnvelope& reply);

 private:
  QPointF GetLucky7BetPosition(const QString& bet) const override {
    return elements->GetLucky7BetPosition(bet);
  }
};

/// The table of the current scene. Throws when it has none.
inline TableManager& CurrentTable() { return *Ref(FindInScene<TableManager>()); }

inline bool IsTable(TableType type) { return Constants::tableType == type; }

/// "$50/$100".
inline QString BlindsText(qint64 bigBlind) { return Chips(bigBlind / 2) + '/' + Chips(bigBlind); }

}  // namespace quellmoor
