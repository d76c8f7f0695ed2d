/*
 * Draws one seat from sittingState and player, and keeps its bet marker, chips and dealer button
 * with it when it moves. A profile enters through the long UpdatePlayerDetails, which fills
 * player, has the table work out the places, restores bets and hand, and ends in the short
 * overload that draws the result. The marker is placed by player->localPosition, so places come
 * before bets. UnseatFromTable goes the other way and expects its caller to have set a free state
 * already.
 */
#include "table/seats/player_controller.h"

#include "core/game_manager.h"
#include "table/seats/seat_placement.h"

namespace quellmoor {
namespace {

constexpr double kResizeSeconds = 0.5;

bool AtDiceTable() { return Constants::tableType == Constants::TableType::lucky7; }

}  // namespace

// Looked up on each call instead of being kept, so the answer still holds after MoveTo has given
// the seat another parent.
SeatHost& PlayerController::Host() const {
  auto* host = FindAbove<SeatHost>(this);
  if (!host) throw std::logic_error("a seat stands at no table");
  return *host;
}

TableFelt& PlayerController::Felt() const { return *Ref(FindAbove<TableFelt>(this)); }

void PlayerController::Start() {
  // In the tutorial the seat is filled by UpdateDetailsForTutorial instead.
  if (!Game().IsTutorial()) UpdatePlayerDetails();
}

double PlayerController::GetPlayerSize() const {
  return Host().SeatCount() == kSmallTableSeats ? Constants::PLAYER_SCALE_5_TABLE
                                                : Constants::PLAYER_SCALE_9_TABLE;
}

void PlayerController::UpdatePlayerDetails() {
  using enum SittingState;
  SetLocalSeat(player->isLocalPlayer);
  if (sittingState == SIT) {
    playerNameText->SetText(player->name);
    // A stack of 1500 counts up from 0 to 1500. Zero shows the all-in text, and so does text that
    // is not a number, because toLongLong gives 0 for it.
    if (const qint64 coins = player->coins.toLongLong(); coins > 0) {
      CoinsAnimation_Long(0, coins, playerChipsText, false, true);
    } else {
      ShowStackText("All In");
    }
    tween::Scale(profileSpriteGO, player->isLocalPlayer ? 1 : GetPlayerSize(), kResizeSeconds);
  }
  inviteStateGO->setScale(GetPlayerSize());
  inviteImage->SetSprite(sittingState == READYTOSIT ? readyToSITSprite : inviteSprite);
  // SIT shows the player, READYTOSIT and INVITE show the button with their own picture, and
  // NOINVITE shows neither.
  sittingStateGO->setVisible(sittingState == SIT);
  inviteStateGO->setVisible(sittingState == READYTOSIT || sittingState == INVITE);
}

void PlayerController::UpdatePlayerDetails(const JsonValue& profile, const QString& dealerID,
                                           const JsonValue& potData, bool isRelogin,
                                           const JsonValue& cards) {
  // Everything below reads the player, from the dealer comparison by uid to the final drawing, so
  // the profile goes in first.
  player->Update(profile);
  AssignDealer(dealerID);
  ShowReceivedGift(STRING_ParseAndGetValue(profile, "receivegifts"));
  const int tier = static_cast<int>(GetVIPType(player->vip_type));
  // Shows the one frame whose index equals the tier; a tier outside the list leaves them all
  // hidden.
  for (int i = 0; i < vipFrames.size(); ++i) vipFrames[i]->setVisible(i == tier);

  // Sets localPlayerPositionIndex, from which GetAndUpdateLocalPosition counts the places, so it
  // has to run before the places are calculated.
  if (player->isLocalPlayer) UpdateLocalPlayer(profile, isRelogin);
  Host().CalculatePlayerLocalPosition();
  Registry().GetProfileSprite(player, playerAvatar, true);
  ShowBets(potData);

  // The final redraw shows name and stack only for SIT, so the state changes before it.
  sittingState = SittingState::SIT;
  player->isInGame ? ResumeHand(cards) : DarkPlayerUI();
  ShowNameAndLevelPanel();  // a player put back at the seat is "You" again, as after taking it
  UpdatePlayerDetails();
}

void PlayerController::UpdateLocalPlayer(const JsonValue& profile, bool isRelogin) {
  // Taken before the update overwrites it: 1200 before and 1250 after show "Exp +50".
  const qint64 expBefore = LocalPlayer().exp.toLongLong();
  LocalPlayer().Update(profile);
  ShowExperienceGain(CheckedSubtract(LocalPlayer().exp.toLongLong(), expBefore));
  Host().OnLocalSeatUpdated(*this, isRelogin);
  Game().localPlayerPositionIndex = player->seatPositionIndex;
}

void PlayerController::ShowBets(const JsonValue& potData) {
  for (const JsonValue& bet : potData) {
    if (STRING_ParseAndGetValue(bet, "uid") != player->uid) continue;
    // Stored before UpdatePotState, which prints this amount on the marker. Bets of other players
    // are skipped.
    player->potChips = LONG_ParseAndGetValue(bet, "chips");
    potHandler->UpdatePotState(STRING_ParseAndGetValue(bet, "action"));
  }
}

void PlayerController::ResumeHand(const JsonValue& cards) {
  if (player->turn_timer > 0) {
    // turn_timer counts the seconds left, while the ring wants the seconds used: with a turn of 20
    // and 15 left, it starts at 5 of 20.
    const double length = Host().TurnLength();
    StartTimerUI(length - player->turn_timer, length);
  }
  if (AtDiceTable()) return;
  // The cards are keyed by seat index written as text, so seat 3 reads the entry "3".
  for (const JsonValue& code : cards[std::to_string(player->seatPositionIndex)]) {
    AddCard(CardCode(code));
  }
}

void PlayerController::ShowExperienceGain(qint64 gain) {
  if (gain == 0) return;
  expText->SetText("Exp +" + QString::number(gain));
  expText->setVisible(true);
  // An earlier rise that is still running would go on moving the label and hide it too soon.
  tween::Kill(expText);
  SetLocalPosition(expText, {});
  tween::MoveLocal(expText, Offset(0, 250), 2).OnComplete(this, [this] {
    expText->setVisible(false);
  });
}

int PlayerController::GetAndUpdateLocalPosition(int maxSeat) {
  // Written before the marker is placed, because UpdatePotPosition picks its spot by
  // localPosition.
  player->localPosition =
      PlaceOfSeat(player->seatPositionIndex, Game().localPlayerPositionIndex, maxSeat);
  potHandler->UpdatePotPosition(maxSeat);
  return player->localPosition;
}

void PlayerController::MoveTo(QQuickItem* anchor) {
  if (anchor == parentItem()) return;
  // Comes before the chips and the dealer button are sent, since their targets are world positions
  // that shift with the seat.
  Reparent(this, anchor, Keep::LocalPosition);
  potHandler->BringChipsAlong();
  if (player->isDealer) MoveDealerButton();
}

void PlayerController::AssignDealer(const QString& dealerID) {
  // An empty id never matches, not even a player with an empty uid. As it is also the default
  // argument, a refresh without a dealer clears isDealer, but it does not hide the button, which
  // the table's seats share.
  player->isDealer = !dealerID.isEmpty() && dealerID == player->uid;
  if (player->isDealer) MoveDealerButton();
}

void PlayerController::MoveDealerButton() {
  QQuickItem* button = Felt().dealerGO;
  button->setVisible(true);
  // At the dice table the button is shown where it is and not moved.
  if (AtDiceTable()) return;
  const QQuickItem* spot = dealerTransforms[DealerPos(player->localPosition, Host().SeatCount())];
  tween::Move(button, WorldPosition(spot), 1);
}

void PlayerController::ShowNameAndLevelPanel() {
  playerNameText->SetText(player->name);
  playerNameText->setVisible(!player->isLocalPlayer);
  youBadgeGO->setVisible(player->isLocalPlayer);
}

void PlayerController::ShowStackText(const QString& text) {
  tween::Kill(playerChipsText);  // or a count that is still running would write over it
  playerChipsText->SetText(text);
}

void PlayerController::NormalPlayerUI() {
  SetGreyed(false);
  NormalCards();
}

void PlayerController::DarkPlayerUI() {
  SetGreyed(true);
  DarkCards();
  HideEffects();
  ResetTimeSlider();
}

void PlayerController::HideEffects() {
  for (QQuickItem* part : std::as_const(winnerGO)) part->setVisible(false);
  allInEffect->setVisible(false);
  allObj->setVisible(false);
}

void PlayerController::ResetPlayerData() {
  HideEffects();
  player->isInGame = false;
  potHandler->ResetPotGO();
  ResetTimeSlider();
  DestroyAll(localCardsList);
  // The rest touches state that belongs to the whole client, namely the sounds and LocalPlayer(),
  // so resetting another player's seat must stop here.
  if (!player->isLocalPlayer) return;
  ResetTickSound();
  LocalPlayer().cardStrengthIndex = -1;
  Host().OnLocalSeatReset();
}

void PlayerController::UnseatFromTable() {
  // Emptied before the drawing calls, so that they no longer show the old occupant.
  player->ClearData();
  DestroyChildren(giftTransform);
  ShowNameAndLevelPanel();
  UpdatePlayerDetails();
  ResetPlayerData();
}

void PlayerController::TakeSeat() {
  Sounds().Play();
  // In the states SIT and NOINVITE the tap only makes its sound.
  if (sittingState == SittingState::INVITE) {
    Host().OpenFriendsListingForInvite();
  } else if (sittingState == SittingState::READYTOSIT) {
    Popups().OpenBuyIntoTheGame(player->seatPositionIndex, true);
  }
}

void PlayerController::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "profile" && !Game().IsTutorial()) {
    Popups().OpenProfilePopup(player, true);
  } else if (action == "send-gift") {
    Host().OpenGiftPanel();
    Registry().giftTakerUID = player->uid;
  }
}

void PlayerController::UpdateDetailsForTutorial(bool localPlayer) {
  constexpr qint64 kStack = 200;
  Show();
  SetLocalSeat(localPlayer);
  sittingStateGO->setVisible(true);
  // Set before UpdateCoins, which takes the old value as its starting point: the count runs from
  // 200 to 200 rather than from a leftover stack.
  player->coins = QString::number(kStack);
  UpdateCoins(kStack, false);
  tween::Scale(profileSpriteGO, localPlayer ? 0.9 : 0.5, kResizeSeconds);
  giftButton->setVisible(false);
}

void PlayerController::UpdateDealerGOForTutorial(QQuickItem* trans) {
  // Needs at least three entries in dealerTransforms.
  tween::Move(trans, WorldPosition(dealerTransforms[2]), 1);
}

}  // namespace quellmoor
