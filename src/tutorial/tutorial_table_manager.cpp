/*
 * Plays a scripted Hold'em hand between the player and two robots, with the bets and stacks
 * written into the code. The stages of `tutorial` set the pace: a text is typed out, and Next is
 * offered once the stage has fired its cues and the steps kept by Play have ended. In the player's
 * own turns the call or check moves the lesson on instead. `turn_` holds the action being waited
 * for, and `demonstrating_` marks the time in which the slider moves by itself.
 */
#include "tutorial/tutorial_table_manager.h"

#include "core/game_manager.h"
#include "core/texts.h"
#include "platform/device/settings_store.h"
#include "platform/engine/objects.h"
#include "platform/motion/tween.h"
#include "tutorial/typewriter.h"

namespace quellmoor {
namespace {

// The felt is laid out for five, though Awake makes only seats 0 to 2.
constexpr int kSeats = 5;
constexpr int kRobotOnSmallBlind = 0;
constexpr int kRobotOnBigBlind = 1;
constexpr int kPlayer = 2;
/// The marker spots in which the placement puts the player's marker and the robots'.
constexpr int kPlayerMarkerSpot = 0;
constexpr int kRobotMarkerSpot = 3;
constexpr double kTurnLength = 30;
constexpr double kTypingInterval = 0.01;
/// The jack and the king of clubs.
const std::vector<int> kPlayerCards{43, 45};

// These stages never show Next: the player's own call or check moves the lesson on.
const QStringList kStagesWhereThePlayerActs{"letscall", "checklocalturn", "openraise"};

QString Dollars(int amount) { return "$" + QString::number(amount); }

// With 20, "{AMOUNT}" in the localised text becomes "$20".
QString WithAmount(const char* key, int amount) {
  return GetLocalisedString(key).replace("{AMOUNT}", Dollars(amount));
}

}  // namespace

Tutorial_TableManager* Tutorial_TableManager::instance = nullptr;

/// How the action panel looks in one of the player's turns. The bet button shows `betKey` with
/// `betAmount`; the slider stands locked at `sliderValue` of `sliderMax`.
struct Tutorial_TableManager::TurnLook {
  QString hint;
  // Shows the check button in place of the call button.
  bool check;
  // Read only when `check` is false, so the looks with a check pass 0.
  int call;
  const char* betKey;
  int betAmount;
  int sliderValue;
  int sliderMax;
};

void Tutorial_TableManager::Awake() {
  // A second manager removes itself before it makes any seats, and the first stays the instance.
  if (instance && instance != this) return Destroy(this);
  instance = this;
  // Made in index order, so that `players[i]` is seat i, which Seat() relies on.
  for (int seat = 0; seat <= kPlayer; ++seat) {
    PlayerController* created = felt->CreateSeat(seat, kSeats);
    created->Hide();
    players.emplace_back(created);
  }
}

void Tutorial_TableManager::OnDestroy() {
  // The duplicate that Awake turns away must not clear the pointer to the first manager.
  if (instance == this) instance = nullptr;
}

// The overlay's first stage may already have spoken: the bubble, the chart, the pot and the
// shared cards start hidden in the template.
void Tutorial_TableManager::Start() {
  HideTurnPanel();
  Game().LoadingPopupState(false, true);
}

int Tutorial_TableManager::SeatCount() const { return kSeats; }

PlayerController& Tutorial_TableManager::Seat(int index) const {
  // Tested while still signed: the cast below would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(players.size())) {
    throw std::out_of_range("the lesson has three seats");
  }
  return *players[static_cast<std::size_t>(index)];
}

void Tutorial_TableManager::UpdateText(const QString& key) {
  popup->setVisible(true);
  nextBtn->setVisible(false);
  typing_.Stop();  // a new text replaces one that is still being typed
  // OfferNext compares stages, which does not help when one stage shows two texts. Were the
  // earlier offer left waiting, Next could appear while the second text is still being typed.
  offering_.Stop();
  // Taken now, because the lesson may have moved on by the time the typing ends.
  const QString stage = tutorial->activeStageName();
  typing_ = Typewriter::TypeTextCO(*this, GetLocalisedString(key), popupText.get(), kTypingInterval,
                                   [this, stage] { offering_ = OfferNext(stage); });
}

// The player may act before the text is typed out. A text that ends after its stage has passed
// shows no Next: the robots of the following stage are still to act, and its own text decides.
// Nor does Next come while the stage still has something to show, so that no tap cuts it short.
Routine Tutorial_TableManager::OfferNext(QString stage) {
  while (tutorial->activeStageName() == stage && !IsStageWhole()) co_await NextFrame();
  // While the slider shows the all-in, the end of the showing moves the lesson on.
  nextBtn->setVisible(tutorial->activeStageName() == stage &&
                      !kStagesWhereThePlayerActs.contains(stage) && !demonstrating_);
}

// Keeps a step so that IsStageWhole can wait for it. Finished steps are dropped first, which keeps
// the list from growing through the lesson.
void Tutorial_TableManager::Play(Routine step) {
  std::erase_if(steps_, [](const Routine& done) { return !done.IsRunning(); });
  steps_.push_back(std::move(step));
}

bool Tutorial_TableManager::IsStageWhole() const {
  // Both halves are needed: between two cues there may be no step running, and after the last cue
  // its step may still be under way.
  return tutorial->HasFiredAllCues() && std::ranges::none_of(steps_, &Routine::IsRunning);
}

// Next goes at the press, so that a second tap, in the same frame or while the next stage waits
// to speak, cannot pass over that stage.
void Tutorial_TableManager::AssignNextBtn() {
  nextBtn->setVisible(false);
  Sounds().Play();
  tutorial->NextStage();
}

// Moves on only from the stage in which the action began. The callers wait before they get here,
// and if the lesson moved on meanwhile, an unconditional step would pass over the next stage.
void Tutorial_TableManager::FinishAction(const QString& stage) {
  if (tutorial->activeStageName() == stage) AssignNextBtn();
}

void Tutorial_TableManager::Skip() {
  Sounds().Play();
  OpenMainmenuScreen();
}

void Tutorial_TableManager::ExitToMainMenu() {
  Game().LoadingPopupState(true, true);
  Sounds().Play();
  OpenMainmenuScreen();
}

// Both Skip and ExitToMainMenu end here, so a skipped lesson is stored in the same way as a
// finished one.
void Tutorial_TableManager::OpenMainmenuScreen() {
  Game().LoadScene(Constants::MAIN_MENU_SCENE);
  Stored().SetInt(Constants::HOLDEM_TUTORIAL_PREF, 1);
}

void Tutorial_TableManager::InstantiateNonLocalPlayer() {
  Sounds().Play("take_seat");
  const std::array<const char*, 2> names{"tutorial_robot_1", "tutorial_robot_2"};
  // One index serves as the seat, the local position and the place in `names`, which works because
  // the robots have seats 0 and 1.
  for (int index : {kRobotOnSmallBlind, kRobotOnBigBlind}) {
    PlayerController& seat = Seat(index);
    seat.player->localPosition = index;
    seat.player->name = GetLocalisedString(names[static_cast<std::size_t>(index)]);
    seat.sittingState = SittingState::SIT;
    seat.playerNameText->SetText(seat.player->name);
    seat.playerAvatar->SetSprite("emoji:🤖");
    seat.UpdateDetailsForTutorial(false);
  }
}

void Tutorial_TableManager::InstantiateLocalPlayer() {
  Sounds().Play("take_seat");
  PlayerController& seat = Seat(kPlayer);
  seat.player->localPosition = kPlayer;
  seat.player->isLocalPlayer = true;
  seat.player->name = LocalPlayer().GetName();
  seat.player->avatar = LocalPlayer().avatar;
  seat.sittingState = SittingState::SIT;
  seat.playerNameText->SetText(seat.player->name);
  Registry().GetProfileSprite(seat.player, seat.playerAvatar, true);
  seat.UpdateDetailsForTutorial(true);
}

void Tutorial_TableManager::DealerPlayer() {
  felt->dealerGO->setVisible(true);
  // The player has the button, so the robots post the blinds. With three at the table the button
  // also acts first before the flop, which makes the player's call the first action of the hand.
  Seat(kPlayer).UpdateDealerGOForTutorial(felt->dealerGO);
}

// Each robot starts from 200, and the stacks are written out rather than worked out: a blind of 10
// leaves 190, and one of 20 leaves 180. The pause lets the two be seen one after the other.
Routine Tutorial_TableManager::Blinds() {
  PlayerController& small = Seat(kRobotOnSmallBlind);
  Sounds().Play("bet");
  small.player->potChips = 10;
  small.potHandler->UpdatePotState("small_blind");
  small.UpdateCoins(190, false);
  co_await Seconds(1);
  PlayerController& big = Seat(kRobotOnBigBlind);
  Sounds().Play("bet");
  big.player->potChips = 20;
  big.potHandler->UpdatePotState("big_blind");
  big.UpdateCoins(180, false);
}

void Tutorial_TableManager::DistributeCards() {
  Sounds().Play("deal");
  for (int index : {kPlayer, kRobotOnSmallBlind, kRobotOnBigBlind}) Seat(index).DistributeCards();
  // Only the player's cards are given codes here; the robots' hands are dealt without any.
  Seat(kPlayer).OpenCard_Tutorial(kPlayerCards);
}

void Tutorial_TableManager::OpenTurnpanelForCardDealt() {
  Seat(kPlayer).StartTimerUI(0, kTurnLength);
  OpenTurnLater(Turn::first);
}

void Tutorial_TableManager::OpenCheckOption() {
  Seat(kPlayer).StartTimerUI(0, kTurnLength);
  OpenTurnLater(Turn::check);
}

// Unlike the two turns above, this one starts no turn ring.
void Tutorial_TableManager::OpenRaisePanel() { OpenTurnLater(Turn::callRaise); }

// The numbers follow the hand. The player first faces the big blind of 20 with 200, has 180 left
// after calling it, and later faces a raise to 60 with the same 180. The bets shown in the two
// calling turns, 40 and 120, are twice the amount to call.
Routine Tutorial_TableManager::OpenTurnLater(Turn turn) {
  co_await Seconds(0);
  // Set only after the wait, along with the panel: a tap on call or check before that finds no
  // turn and does nothing.
  turn_ = turn;
  switch (turn) {
    case Turn::first:
      OpenTurn({WithAmount("tutorial_hint_call", 20), false, 20, "bet", 40, 40, 200});
      break;
    case Turn::check:
      OpenTurn({GetLocalisedString("tutorial_hint_check"), true, 0, "raise", 20, 20, 180});
      checkBtn->SetInteractable(true);
      break;
    case Turn::callRaise:
      OpenTurn({WithAmount("tutorial_hint_call", 60), false, 60, "bet", 120, 120, 180});
      break;
    case Turn::none:
      break;
  }
  if (turn == Turn::first) Sounds().Play();  // the first live button clicks as it lights up
  // Has to follow OpenTurn, which locks all the buttons. The check turn has unlocked its own
  // button above.
  if (turn != Turn::check) callBtn->SetInteractable(true);
}

// Every button is locked but the one that the lesson asks for; the all-in button stays hidden.
void Tutorial_TableManager::OpenTurn(const TurnLook& look) {
  turnPanel->setVisible(true);
  turnPanel_Hint->setVisible(true);
  turnPanel_Hint->SetText(look.hint);
  foldBtn->setVisible(true);
  checkBtn->setVisible(look.check);
  callBtn->setVisible(!look.check);
  if (!look.check) callBtn->label->SetText(GetLocalisedString("call") + " " + Dollars(look.call));
  betBtn->setVisible(true);
  betBtn->label->SetText(GetLocalisedString(look.betKey) + " " + Dollars(look.betAmount));
  allinBtn->setVisible(false);
  for (ui::Button* button :
       {foldBtn.get(), checkBtn.get(), callBtn.get(), betBtn.get(), allinBtn.get()}) {
    button->SetInteractable(false);
  }
  raiseSlider->setVisible(true);
  raiseSliderSlider->SetInteractable(false);
  raiseSliderSlider->SetRange(0, look.sliderMax);
  raiseSliderSlider->SetValue(look.sliderValue);
  // Written directly, so that the labels do not depend on the slider reporting a change.
  ShowSliderTexts(look.sliderValue, look.sliderMax);
}

void Tutorial_TableManager::ShowSliderTexts(int value, int maximum) {
  rsTopText->SetText(Dollars(maximum));
  rsPopupText->SetText(Dollars(value));
  rsButtonText->SetText(Dollars(value));
}

void Tutorial_TableManager::RaiseSliderTextOnValuesChanged() {
  // Only the slider's own run in DemonstrateAllIn makes this sound; the values that OpenTurn sets
  // in the player's turns stay silent.
  if (demonstrating_) Sounds().Play("coins_slider");
  ShowSliderTexts(static_cast<int>(raiseSliderSlider->value()),
                  static_cast<int>(raiseSliderSlider->maxValue()));
}

void Tutorial_TableManager::HideTurnPanel() {
  turnPanel->setVisible(false);
  turnPanel_Hint->setVisible(false);
  raiseSlider->setVisible(false);
}

void Tutorial_TableManager::Click_Me_Call() {
  // Takes the turn and clears it in one step, so that a second tap finds none and cannot call
  // twice.
  const Turn turn = std::exchange(turn_, Turn::none);
  if (turn == Turn::first) {
    CallBtnPress();
  } else if (turn == Turn::callRaise) {
    CallAgainLocalPlayer();
  }
}

void Tutorial_TableManager::Click_Me_Check() {
  // This clears whichever turn is open, so it relies on OpenTurn showing the check button only in
  // looks that have a check.
  if (std::exchange(turn_, Turn::none) != Turn::check) return;
  PlayerController& seat = Seat(kPlayer);
  seat.Check();
  HideTurnPanel();
  AssignNextBtn();
}

Routine Tutorial_TableManager::CallBtnPress() {
  // Locked at once, since the panel stays in view for the half second before the call is played.
  callBtn->SetInteractable(false);
  co_await Seconds(0.5);
  PlayerController& seat = Seat(kPlayer);
  seat.potHandler->MoveTo(LocalPosition(seat.potPositions[kPlayerMarkerSpot]));
  // Calling the big blind of 20 from 200 leaves 180.
  seat.Call(20, 180);
  HideTurnPanel();
  AssignNextBtn();
}

Routine Tutorial_TableManager::CallAgainLocalPlayer() {
  // Read before the wait, so that FinishAction can tell whether the lesson is still in the stage
  // of this call.
  const QString stage = tutorial->activeStageName();
  PlayerController& seat = Seat(kPlayer);
  callBtn->SetInteractable(false);
  // This round's bet starts from nothing, apart from what went in earlier.
  seat.player->potChips = 0;
  seat.potHandler->MoveTo(LocalPosition(seat.potPositions[kPlayerMarkerSpot]));
  seat.Call(60, 140);
  HideTurnPanel();
  co_await Seconds(1);
  FinishAction(stage);
}

// As each robot acts, its marker takes the place that seat `index` keeps for a robot's marker.
Routine Tutorial_TableManager::RobotsFinishFirstRound(int index) {
  PlayerController& small = Seat(kRobotOnSmallBlind);
  PlayerController& big = Seat(kRobotOnBigBlind);
  const QPointF spot = LocalPosition(Seat(index).potPositions[kRobotMarkerSpot]);
  co_await Seconds(0.5);
  small.StartTimerUI(0, kTurnLength);
  co_await Seconds(1);
  small.potHandler->MoveTo(spot);
  // The small blind has 10 in and adds 10 to match the 20, which takes its stack from 190 to 180.
  // The big blind has its 20 in already and so can check.
  small.Call(10, 180);
  co_await Seconds(1);
  big.StartTimerUI(0, kTurnLength);
  big.potHandler->MoveTo(spot);
  co_await Seconds(1);
  big.Check();
}

// Nobody bets in this round, so no marker moves and the index is not needed.
Routine Tutorial_TableManager::RobotsCheck(int /*index*/) {
  PlayerController& small = Seat(kRobotOnSmallBlind);
  PlayerController& big = Seat(kRobotOnBigBlind);
  co_await Seconds(1);
  // The ring starts a second before each robot acts, to show whose turn it is.
  small.StartTimerUI(0, kTurnLength);
  co_await Seconds(1);
  small.Check();
  co_await Seconds(1);
  big.StartTimerUI(0, kTurnLength);
  co_await Seconds(1);
  big.Check();
}

// After this round only the player and the robot on the small blind are left in the hand.
Routine Tutorial_TableManager::RobotRaisesAndRobotFolds() {
  PlayerController& small = Seat(kRobotOnSmallBlind);
  PlayerController& big = Seat(kRobotOnBigBlind);
  small.StartTimerUI(0, kTurnLength);
  co_await Seconds(1);
  small.Raise(60, 120);
  co_await Seconds(1);
  big.StartTimerUI(0, kTurnLength);
  co_await Seconds(1);
  big.Fold();
}

// Gives the robot its folded look only; the fold itself is played in RobotRaisesAndRobotFolds.
void Tutorial_TableManager::FoldNonlocalPlayer() {
  PlayerController& big = Seat(kRobotOnBigBlind);
  big.potHandler->FoldState();
  big.DarkPlayerUI();
}

Routine Tutorial_TableManager::RobotGoesAllIn() {
  PlayerController& robot = Seat(kRobotOnSmallBlind);
  robot.StartTimerUI(0, kTurnLength);
  co_await Seconds(1);
  robot.player->potChips = 0;
  robot.All_In(140, 0);
}

void Tutorial_TableManager::OpenAllInOptionLocalPlayer() {
  Seat(kPlayer).StartTimerUI(0, kTurnLength);
  DemonstrateAllIn();
}

// The slider runs up twice on its own, to show where the player's whole stack is.
Routine Tutorial_TableManager::DemonstrateAllIn() {
  constexpr int kStart = 20;
  constexpr int kStack = 140;
  constexpr double kRun = 3;
  const QString stage = tutorial->activeStageName();
  // Set before the first wait, so that a text which ends while the panel is still closed does not
  // bring up Next.
  demonstrating_ = true;
  co_await Seconds(0);
  OpenTurn({GetLocalisedString("tutorial_hint_check"), true, 0, "raise", 20, kStart, kStack});
  co_await Seconds(0.5);
  for (int pass = 0; pass < 2; ++pass) {
    // Each pass starts again from 20 and climbs to 140 in 3 seconds, or 40 a second. The wait
    // lasts as long as the tween, so the second pass does not overlap the first.
    raiseSliderSlider->SetValue(kStart);
    tween::Number(raiseSliderSlider, "value", kStack, kRun).SetEase(QEasingCurve::Linear);
    co_await Seconds(kRun);
  }
  demonstrating_ = false;
  // The player presses nothing here: the routine goes all in for them and then moves the lesson
  // on, provided that its stage is still the active one.
  PlayerController& seat = Seat(kPlayer);
  seat.player->potChips = 0;
  seat.All_In(kStack, 0);
  HideTurnPanel();
  FinishAction(stage);
}

void Tutorial_TableManager::ClearBets() {
  for (const Ref<PlayerController>& seat : players) seat->ClearDataAfterCardsDealt();
}

void Tutorial_TableManager::CommunityCards(int n) {
  // `n` is the number of shared cards open in all, not of new ones, so a call with 4 goes over the
  // first three again. It is capped at the cards there are.
  for (int i = 0; i < std::min<int>(n, communityCards.size()); ++i) {
    communityCards[i]->OpenCardForTutorial();
  }
  // Three bets of 20 make the 60, and a raise and a call of 60 each bring it to 180. With `n` at 4
  // the pot text stays as it was.
  if (n == 3 || n == 5) {
    potGO->setVisible(true);
    potGO->SetText(Dollars(n == 3 ? 60 : 180));
  }
  communityCards[0]->HighlightCardForTutorial();
  Seat(kPlayer).localCardsList.at(0)->HighlightCardForTutorial();
  ClearBets();
}

void Tutorial_TableManager::CommunityCardsLast(int n) {
  for (int i = 0; i < std::min<int>(n, communityCards.size()); ++i) {
    communityCards[i]->OpenCardForTutorial();
  }
  potGO->SetText(Dollars(180));
  communityCards[0]->RemoveGlow();
  // These three and the player's two cards make up the five-card hand, so the first shared card
  // loses the glow it got in CommunityCards. The fixed indices need all five shared cards to
  // exist.
  for (int shared : {1, 2, 4}) communityCards[shared]->HighlightCardForTutorial();
  for (CardUI* card : Seat(kPlayer).localCardsList) card->HighlightCardForTutorial();
  for (const Ref<PlayerController>& seat : players) seat->potHandler->potBGImg->setVisible(false);
}

// Hands the chips over from the seats to the table. They are added to the table's list before
// ClearList empties the seat's, and the emptying keeps a later call from collecting the same chips
// twice.
void Tutorial_TableManager::MovePotChips() {
  for (const Ref<PlayerController>& seat : players) {
    std::vector<Ref<QQuickItem>>& thrown = seat->potHandler->potChipsList;
    potChipsList.insert(potChipsList.end(), thrown.begin(), thrown.end());
    seat->potHandler->ClearList();
  }
  felt->GatherInPot(potChipsList);
}

void Tutorial_TableManager::OpenHandPopup() {
  handPopup->setVisible(true);
  for (CardHolder* row : cardHolders) {
    row->Show();
    row->RemoveAllGlow();
  }
}

// Makes one row of the hand chart stand out. Every row is darkened first and the chosen one opened
// last, so that it is not darkened with the rest. Opening a row also sweeps the bets into the pot.
void Tutorial_TableManager::OpenCardHandPanel(int cardHolder) {
  Sounds().Play("deal");
  MovePotChips();
  for (CardHolder* row : cardHolders) {
    row->Show();
    row->RemoveAllGlow();
    row->DarkAllCards();
  }
  cardHolders.at(cardHolder)->OpenPanel();
}

void Tutorial_TableManager::DarkAllCards() {
  for (CardHolder* row : cardHolders) row->DarkAllCards();
}

// Takes back both the glow and the darkening, so that no row stands out any more.
void Tutorial_TableManager::NormalAllCards() {
  for (CardHolder* row : cardHolders) {
    row->RemoveAllGlow();
    row->NormalAllCards();
  }
}

Routine Tutorial_TableManager::Win() {
  for (const Ref<PlayerController>& seat : players) seat->ClearDataAfterCardsDealt();
  MovePotChips();
  // Gives the chips time to gather before the win is shown.
  co_await Seconds(2);
  Sounds().Play("winner");
  Seat(kPlayer).ShowWinEffect();
  potGO->SetText(Dollars(300));
}

Routine Tutorial_TableManager::FlyPotToPlayer() {
  Tween flight = tween::Move(potGO, WorldPosition(Seat(kPlayer).playerChipsText), 1);
  // Waiting for the flight keeps this routine running until the pot arrives, so a stage that holds
  // it through Play is not whole before then.
  co_await flight;
}

}  // namespace quellmoor
