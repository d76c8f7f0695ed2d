/*
 * Runs the Lucky 7 board: the countdown, the bet slider, the chips on the three areas and the
 * throw of two dice. `ThrowDice` starts a roll, and `AssignDice` ends it by showing the faces,
 * moving the chips and updating the winners' stacks. `rolling_` marks a roll whose result is still
 * owed; whoever lowers it also lets the next reply in. Chips belong to `lucky7BettingObjs` until
 * `ClearAreas` destroys them.
 */
#include "table/lucky7/lucky7_board.h"

#include "core/animations.h"
#include "platform/engine/checked.h"
#include "table/table_manager.h"

namespace quellmoor {
namespace {

/// In the order in which chips are counted out to the winners.
const std::array<QString, 3> kAreas{"below", "above", "seven"};

// The highlights have an order of their own, below, seven, above, which is not that of `kAreas`.
int HighlightOf(const QString& area) { return area == "below" ? 0 : area == "seven" ? 1 : 2; }

/// Seconds into the chip movement at which each step starts.
constexpr double kToDealer = 0, kBackOnWinner = 1, kToWinners = 3;

}  // namespace

// Two dice give 2 to 6 for "below" and 8 to 12 for "above".
QString WinningArea(int sum) { return sum < 7 ? "below" : sum == 7 ? "seven" : "above"; }

void Lucky7Board::Awake() { table_ = FindAbove<TableManager>(this); }

void Lucky7Board::OnEnable() {
  Listen(animationEvents->assignDiceImageAction, [this] { AssignDice(); });
}

void Lucky7Board::Start() {
  // Looked up once, because `Update` puts them together again in every frame of a countdown.
  bettingEndsIn_ = GetLocalisedString("betting_ends_in");
  bettingStartsIn_ = GetLocalisedString("betting_starts_in");
  secs_ = GetLocalisedString("secs");
}

void Lucky7Board::Update() {
  if (table_->playersList_Count.empty() || !IsTable(TableType::lucky7)) return;
  if (betting_timer_lucky7 <= 0) return;
  betting_timer_lucky7 -= RealDeltaTime();
  // Whole seconds, cut and not rounded: 4.9 shows as 4. A long frame can carry the timer below -1,
  // hence the floor of 0 in the text.
  const int left = static_cast<int>(betting_timer_lucky7);
  hint_lucky_7_text->SetText((isLucky7BettingStart ? bettingEndsIn_ : bettingStartsIn_) + ' ' +
                             QString::number(std::max(left, 0)) + ' ' + secs_);
}

void Lucky7Board::ApplyLook(const JsonValue& look) {
  // A table rebuilt in the middle of a roll shows the new look, and the roll must not keep the
  // gate shut.
  SettleRoll();
  // The list is emptied along with its entries, so the old ones do not count towards the history's
  // length.
  for (QQuickItem* entry : std::exchange(lucky7_Stack, {})) Destroy(entry);
  for (const JsonValue& sum : look["dice_history"])
    UpdateDiceHistory_Lucky7(ParseInt(TextForm(sum)));

  ClearAreas();
  const JsonValue totals = look["user_ontable_chips"];
  const qint64 unit = table_->buyin_coins_lucky7;
  for (const QString& area : kAreas) {
    const qint64 total = LONG_ParseAndGetValue(totals, area.toStdString());
    // A total of 500 at a unit of 100 lays 5 chips, unless the limit is lower. The exact sum
    // stands in the totals, so the pile need not match it.
    const qint64 count = total <= 0 || unit <= 0 ? 0 : std::min<qint64>(total / unit, kChipsInLook);
    for (qint64 i = 0; i < count; ++i) lucky7BettingObjs[area].push_back(LayChip(area));
  }
  ShowTotals(totals);

  const double opensIn = DOUBLE_ParseAndGetValue(look, "ready_countdown");
  const double closesIn = DOUBLE_ParseAndGetValue(look, "bettingTimer");
  if (opensIn > 0 || closesIn > 0) {
    // The wait for betting goes before the betting time: with 3 and 10 the board counts 3 seconds
    // to the start. With neither, the timer is left as it is.
    betting_timer_lucky7 = opensIn > 0 ? opensIn : closesIn;
    isLucky7BettingStart = opensIn <= 0;
    table_->elements->hint_lucky7->setVisible(true);
  }
}

// Puts the chip straight in its place, since these bets were made before the table was built.
QQuickItem* Lucky7Board::LayChip(const QString& area) {
  const TableFelt& felt = *table_->felt;
  QQuickItem* chip = Instantiate(RandomElement(felt.potChipsGO), felt.chipParent);
  SetWorldPosition(chip, LandingPoint(table_->elements->GetLucky7BetPosition(area)));
  chip->setScale(1);
  chip->setVisible(true);
  return chip;
}

void Lucky7Board::ShowTotals(const JsonValue& pot) {
  // Must keep the order of `kAreas`, as must `betPotTexts`: one index serves all three. Each total
  // counts on from the one shown before.
  const std::array<qint64*, 3> shown{&_prevBPot, &_prevAPot, &_prevSPot};
  for (int i = 0; i < std::ssize(kAreas); ++i) {
    const qint64 total = LONG_ParseAndGetValue(pot, kAreas[i].toStdString());
    CoinsAnimation(*shown[i], total, betPotTexts[i], true, true);
    *shown[i] = total;
  }
}

void Lucky7Board::ClearAreas() {
  for (auto& [area, chips] : lucky7BettingObjs) DestroyAll(chips);
  lucky7BettingObjs.clear();
  // The empty areas are put back because a bet looks its area up with `at`, which throws for a
  // missing key.
  for (const QString& area : kAreas) lucky7BettingObjs[area];
}

void Lucky7Board::UpdateDiceHistory_Lucky7(int sum) {
  const int look = sum <= 6 ? 0 : sum == 7 ? 1 : 2;
  QQuickItem* entry = Instantiate(At(lucky7_bets, look), lucky7_bets_Transform);
  FindIn<ui::Label>(entry)->SetText(QString::number(sum));
  // At full length the oldest entry makes room for the new one.
  if (std::ssize(lucky7_Stack) >= kHistoryLength) {
    Destroy(lucky7_Stack.front());
    lucky7_Stack.pop_front();
  }
  lucky7_Stack.push_back(entry);
}

void Lucky7Board::Update_LuckySevenSlider(bool reset) {
  const qint64 unit = table_->buyin_coins_lucky7;
  const qint64 chips = ParseLong(LocalPlayer().coins);
  if (reset) luckySevenSlider->SetValue(1);
  // With 1050 chips and a unit of 100 the slider runs from 1 to 10.5. Amounts use the whole part
  // of its value, so a bet is a number of full units. A unit of 0 is kept out of the division.
  luckySevenSlider->SetRange(1, unit > 0 ? static_cast<double>(chips) / unit : 0);
  luckySevenSliderText_Top->SetText(Chips(chips));
  luckySevenSliderText_Bottom->SetText(Chips(unit));
  const QString amount = Chips(CheckedMultiply(unit, WholePart(luckySevenSlider->value())));
  luckySevenSliderText->SetText(amount);
  luckySevenSliderText_extra->SetText(amount);
}

void Lucky7Board::OnSliderChange_Lucky7() {
  Sounds().Play("coins_slider");
  const ui::Slider& slider = *luckySevenSlider;
  const QString amount =
      slider.value() >= slider.maxValue()
          ? GetLocalisedString("allin")
          : Chips(CheckedMultiply(table_->buyin_coins_lucky7, WholePart(slider.value())));
  luckySevenSliderText->SetText(amount);
  luckySevenSliderText_extra->SetText(amount);
}

void Lucky7Board::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "above") Lucky_7_Above();
  if (action == "seven") Lucky_7_Seven();
  if (action == "below") Lucky_7_Below();
}

// Nothing is taken from the stack here; the chips and the new balance come with the reply to the
// bet. An amount of 0, as with no unit set, is turned down like one that is too high.
void Lucky7Board::PlaceBet(const QString& area) {
  const qint64 amount =
      CheckedMultiply(table_->buyin_coins_lucky7, WholePart(luckySevenSlider->value()));
  if (amount != 0 && ParseLong(LocalPlayer().coins) >= amount) {
    return Network().EmitData(
        "bet", JsonValue::Object({{"bet", area}, {"amount", QString::number(amount)}}));
  }
  Popups().OpenGeneralMessage(GetLocalisedString("insufficient_chips"), 2);
  luckySevenSliderGO->setVisible(false);
}

void Lucky7Board::ShowBettingOpened() {
  QQuickItem* popup = Instantiate(luckySevenStartPopup.get(), table_->elements->popupParent);
  popup->setScale(0.4);
  // Grows, stays and fades in 0.45 + 1.1 + 0.35 = 1.9 seconds, then removes itself.
  Sequence(popup)
      .Append(tween::Scale(popup, 1, 0.45).SetEase(tween::OutElastic(1.1)))
      .AppendInterval(1.1)
      .Append(tween::Fade(popup, 0, 0.35))
      .OnComplete(popup, [popup] { Destroy(popup); });
}

// Needs `diceNumbers` and `winners_Lucky7` to be set already, since `AssignDice` reads them when
// the dice land.
void Lucky7Board::ThrowDice() {
  isDiceRolled = true;
  rolling_ = true;
  Sounds().Play("dice_shake");
  for (AnimateDice* die : diceImg) die->StartAnimatingDice();
  diceAnim->Play("throw");
  for (QQuickItem* highlight : win_highlight_Lucky7) {
    // A highlight still blinking from the last round would bring its opacity back.
    tween::Kill(highlight);
    highlight->setOpacity(0);
  }
  table_->lucky7Panel->setVisible(false);
  pendingReset_.Cancel();
  pendingReset_ = After(this, kResetSeconds, [this] { ResetLucky7Data(); });
  // Should the throw be cut short, the result is shown anyway, a moment after it was due.
  rollWatch_.Cancel();
  // The length is asked for after `Play`, so that it is the throw's own.
  rollWatch_ = After(this, diceAnim->CurrentLength() + 1, [this] { AssignDice(); });
}

void Lucky7Board::AssignDice() {
  // Both the landing and the watch timer lead here; the first to come shows the result and the
  // other finds the flag down.
  if (!std::exchange(rolling_, false)) return;
  rollWatch_.Cancel();
  // Whatever goes wrong in showing it, the next reply must come.
  const struct OpenGate {
    ~OpenGate() { Network().CanReadResponse_New(0); }
  } openGate;

  for (int i = 0; i < std::ssize(diceImg); ++i) {
    AnimateDice& die = *diceImg[i];
    die.StopAnimatingDice();
    // Faces 1 to 6 lie at 0 to 5.
    die.diceImg->SetSprite(At(diceSprites, diceNumbers.at(i) - 1));
  }
  const int sum = diceNumbers[0] + diceNumbers[1];
  diceSumText->SetText(QString::number(sum));
  UpdateDiceHistory_Lucky7(sum);

  const QString winner = WinningArea(sum);
  QQuickItem* highlight = win_highlight_Lucky7[HighlightOf(winner)];
  // Five half-second runs there and back are an odd number, so the highlight ends lit at 0.5 and
  // stays so until the reset or the next throw.
  tween::Fade(highlight, 0.5, 0.5).SetLoops(5, LoopType::Yoyo);
  MoveChips(winner);

  for (const JsonValue& each : winners_Lucky7) {
    PlayerController* seat = table_->SeatOf(each);
    if (!seat) continue;
    const QString coins = STRING_ParseAndGetValue(each, "coins");
    seat->player->coins = coins;
    // The slider must know what the player has won, or it would hold the next bet to the old stack.
    if (seat->player->isLocalPlayer) LocalPlayer().coins = coins;
    seat->UpdatePlayerDetails();
  }
}

// Losing chips shrink into the dealer during the first second and grow back on the winning area
// during the next. From 3 to 3.5 seconds all the chips go out to the winners, so the pause at 2
// lets the full pile be seen.
void Lucky7Board::MoveChips(const QString& winner) {
  const QPointF dealer = WorldPosition(table_->felt->dealerTipTransform);
  const QPointF winningArea = table_->elements->GetLucky7BetPosition(winner);
  Sequence moves(this);
  for (const QString& area : kAreas) {
    if (area == winner) continue;
    for (QQuickItem* chip : lucky7BettingObjs[area]) {
      moves.Insert(kToDealer, tween::Move(chip, dealer, 1));
      moves.Insert(kToDealer, tween::Scale(chip, 0, 1));
      moves.Insert(kBackOnWinner, tween::Move(chip, LandingPoint(winningArea), 1));
      moves.Insert(kBackOnWinner, tween::Scale(chip, 1, 1));
    }
  }

  const int winners = winners_Lucky7.Count();
  // With nobody to pay, the chips stay on the winning area, and the remainder below is not taken
  // by 0.
  if (winners == 0) return;
  int k = 0;
  for (const QString& area : kAreas) {
    for (QQuickItem* chip : lucky7BettingObjs[area]) {
      ++k;
      // Chips go round the winners in turn, not by the size of a win: with 3 winners the entries
      // are 1, 2, 0, 1 and so on. A chip whose winner has no seat here stays where it is.
      PlayerController* seat = table_->SeatOf(winners_Lucky7.At(k % winners));
      if (!seat) continue;
      moves.InsertCallback(kToWinners, [seat = Ref(seat)] {
        Sounds().Play("game_winner");
        seat->ShowWinEffect();
      });
      // Hidden and not destroyed, because the area's list still holds the chip and `ClearAreas`
      // will destroy it.
      moves.Insert(kToWinners, tween::Move(chip, WorldPosition(seat->playerChipsText), 0.5)
                                   .OnComplete(chip, [chip] { chip->setVisible(false); }));
    }
  }
}

// Ends a roll without showing its result. With no roll under way it does nothing, so the gate is
// not opened out of turn.
void Lucky7Board::SettleRoll() {
  if (!std::exchange(rolling_, false)) return;
  rollWatch_.Cancel();
  for (AnimateDice* die : diceImg) die->StopAnimatingDice();
  Network().CanReadResponse_New(0);
}

void Lucky7Board::ResetLucky7Data() {
  // The timer may fire after the table has changed to another game.
  if (!IsTable(TableType::lucky7)) return;
  table_->elements->hint_lucky7->setVisible(false);
  for (QQuickItem* highlight : win_highlight_Lucky7) {
    tween::Kill(highlight);
    highlight->setOpacity(0);
  }
  // Before the first throw the dice have no pose to return from.
  if (isDiceRolled) diceAnim->Play("reset");
  const std::array shown{_prevBPot, _prevAPot, _prevSPot};
  for (int i = 0; i < std::ssize(shown); ++i)
    CoinsAnimation(shown[i], 0, betPotTexts[i], true, true);
  ClearAreas();
}

}  // namespace quellmoor
