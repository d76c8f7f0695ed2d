/*
 * Shows a seat's latest action beside it and throws chips for it from the stack label.
 * UpdatePotState turns the action's name into a state, and the state's row in kMarkers gives the
 * text, the background name and the number of chips. The amount comes from player->potChips, so
 * callers store it there first. The marker is put in place before the chips are thrown, because
 * their landing point is measured from where it stands at that moment.
 */
#include "table/seats/pot_handler.h"

#include "core/game_manager.h"
#include "platform/engine/engine.h"
#include "table/seats/player_controller.h"
#include "table/seats/seat_placement.h"

namespace quellmoor {
namespace {

constexpr double kThrowSeconds = 0.5;

// One row per state. The text key is null for SHOW_POT and nostate, so ShowState has to return for
// these two before it looks the key up.
struct Marker {
  const char* name;
  const char* textKey;
  /// Between the word and the amount; null for a marker without an amount.
  const char* lineBreak;
  // How many chips are thrown, whatever the amount: a call throws 2 whether it is for 50 or 5000.
  int chips;
};

/// In the order of `PotStates`.
constexpr std::array<Marker, 10> kMarkers{{
    {"check", "check", nullptr, 0},
    {"call", "bet", "\n", 2},
    {"raise", "raise", "\n ", 4},
    {"all_in", "allin", "\n ", 10},
    {"fold", "fold", nullptr, 0},
    {"small_blind", "s_blind", "\n ", 1},
    {"big_blind", "b_blind", "\n", 2},
    {"SHOW_POT", nullptr, nullptr, 0},
    {"bet_blackjack", "bet", "\n", 2},
    {"nostate", nullptr, nullptr, 0},
}};

// The state serves as index, so the rows must keep the order and number of the enumerators.
const Marker& MarkerOf(PotHandler::PotStates state) { return kMarkers[static_cast<int>(state)]; }

// The reverse way, from row to state: "raise" stands in row 2 and gives the enumerator with value
// 2. An unknown name gives nostate.
PotHandler::PotStates StateNamed(const QString& name) {
  const auto marker = std::ranges::find(kMarkers, name, &Marker::name);
  return marker == kMarkers.end() ? PotHandler::PotStates::nostate
                                  : static_cast<PotHandler::PotStates>(marker - kMarkers.begin());
}

}  // namespace

void PotHandler::UpdatePotState(const QString& state) {
  PlayerController& seat = Seat();
  ShowState(StateNamed(state), seat.player->potChips);
  if (potStates == PotStates::all_in) {
    seat.allObj->setVisible(true);
    seat.ShowStackText(GetLocalisedString("allin"));
  }
  // Must come before the loop, or the chips would fly to the marker's former place.
  UpdatePotPosition(seat.Host().SeatCount());

  for (int i = 0; i < MarkerOf(potStates).chips; ++i) {
    QQuickItem* chip = potChipsList.emplace_back(CreateChip());
    seat.Host().OnChipCreated(chip);
    tween::Move(chip, OwnLandingPoint(), kThrowSeconds);
  }
}

void PotHandler::ShowState(PotStates state, qint64 amount) {
  potStates = state;
  // Only the state is recorded; what the marker shows stays as it was.
  if (state == PotStates::SHOW_POT) return;
  potGO->setVisible(true);
  if (state == PotStates::nostate) return potBGImg->setVisible(false);

  const Marker& marker = MarkerOf(state);
  const QString word = GetLocalisedString(marker.textKey);
  // A call for 500 gives the word at size 25, a line break and the amount at size 40. A check has
  // no line break and gives the word alone.
  potText->SetMarkup(marker.lineBreak
                         ? "<size=25>" + word + marker.lineBreak + "<size=40>" + Chips(amount)
                         : word);
  SetShownState(marker.name);
  // A fold whose translation is empty would leave a blank background, so it is hidden.
  potBGImg->setVisible(state != PotStates::fold || !word.isEmpty());
  potBGImg->setScale(0.6);
  tween::Scale(potBGImg, 1, 0.7).SetEase(QEasingCurve::OutExpo);
}

// Leaves potStates and potChipsList alone, so chips already thrown stay listed.
void PotHandler::ResetPotGO() {
  potGO->setVisible(false);
  potText->SetText({});
}

void PotHandler::UpdatePotPosition(int maxSeat) {
  const PlayerController& seat = Seat();
  QQuickItem* spot =
      seat.potPositions[PotPos(seat.player->localPosition, maxSeat, seat.player->isLocalPlayer)];
  if (spot != parentItem()) Reparent(this, spot, Keep::LocalPosition);
  SetLocalPosition(this, {});  // also after a move away from the spot
}

void PotHandler::MoveTo(QPointF localPosition) {
  const PlayerController& seat = Seat();
  // The position counts from the seat's centre: in a seat of 100 by 120, (0, -30) is the point
  // (50, 30) inside the seat, which is then mapped to the canvas.
  const QPointF centre(seat.width() / 2, seat.height() / 2);
  SetWorldPosition(this, seat.mapToItem(Engine::instance().Canvas(), centre + localPosition));
}

void PotHandler::BringChipsAlong() {
  for (QQuickItem* chip : potChipsList) tween::Move(chip, OwnLandingPoint(), kThrowSeconds);
}

void PotHandler::Instantiate_DealerTip() {
  // Kept out of potChipsList, so BringChipsAlong does not redirect it; it destroys itself at the
  // end of the second flight.
  QQuickItem* chip = CreateChip();
  Sequence(chip)
      .Append(tween::Move(chip, OwnLandingPoint(), kThrowSeconds))
      .Append(tween::Move(chip, WorldPosition(Seat().Felt().dealerTipTransform), 1))
      .OnComplete(chip, [chip] { Destroy(chip); });
}

QQuickItem* PotHandler::Instantiate_Lucky7(const QString& bet) {
  const QPointF area = Seat().Host().GetLucky7BetPosition(bet);
  QQuickItem* chip = CreateChip();
  Sequence(chip)
      .Append(tween::Move(chip, OwnLandingPoint(), kThrowSeconds))
      .Append(tween::Move(chip, LandingPoint(area), 1));
  return chip;
}

PlayerController& PotHandler::Seat() const { return *Ref(FindAbove<PlayerController>(this)); }

QQuickItem* PotHandler::CreateChip() const {
  return Seat().Felt().CreateChip(WorldPosition(Seat().playerChipsText));
}

QPointF PotHandler::OwnLandingPoint() const {
  return LandingPoint(WorldPosition(chipPotCollectionRectTransform));
}

}  // namespace quellmoor
