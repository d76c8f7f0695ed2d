/*
 * Plays back a stored hand by taking one record at a time from the registry's queue. `Update`
 * takes a record when `canReadResponse` is up, lowers it, and has a timer raise it again after a
 * pause that depends on the action. "ready" records make the seats, the first blind places them,
 * and the later ones act on the seat found by uid. The queue is used up on the way, so a second
 * showing needs the hand to be stored again.
 */
#include "table/history/table_activity_logger.h"

#include "core/game_manager.h"
#include "table/seats/seat_placement.h"

namespace quellmoor {

// Players sit down without a pause, while a turn and its outcome get time to be seen: a small
// blind, a turn and a check take 0.5 + 2 + 2 = 4.5 seconds. An action not listed holds for half a
// second.
double TableActivityLogger::PauseAfter(const QString& action) {
  static const QHash<QString, double> pauses{
      {"ready", 0},    {"small_blind", 0.5}, {"big_blind", 0.5}, {"seecard", 0.5},
      {"moveturn", 2}, {"check", 2},         {"fold", 2},        {"winner", 2},
  };
  return pauses.value(action, 0.5);
}

int TableActivityLogger::SeatCount() const {
  return max_seats == kSmallTableSeats ? kSmallTableSeats : kLargeTableSeats;
}

void TableActivityLogger::Start() {
  Game().LoadingPopupState(false, true);
  const JsonValue& table = Registry().activityLogTableJSON;
  max_seats = INT_ParseAndGetValue(table, "seats");
  game_type = STRING_ParseAndGetValue(table, "game_name");
  small_blind = LONG_ParseAndGetValue(table, "small_blind");
  big_blind = LONG_ParseAndGetValue(table, "big_blind");
  // Raised last, because the first record may make a seat, and that needs the seat count read
  // above.
  canReadResponse = true;
}

// Done here and not in `BackToMenu`, so that the flag falls whichever way the scene is left.
void TableActivityLogger::OnDestroy() { Game().isActivity = false; }

void TableActivityLogger::BackToMenu() {
  Sounds().Play();
  Game().LoadScene(Constants::MAIN_MENU_SCENE);
}

// The pause is set going first, so that a record that cannot be shown still lets the next one
// follow.
void TableActivityLogger::Update() {
  std::deque<JsonValue>& queue = Registry().activityLogQueue;
  if (queue.empty() || !canReadResponse) return;
  canReadResponse = false;
  // A copy, since the pop destroys the element in the queue.
  const JsonValue record = queue.front();
  queue.pop_front();
  After(this, PauseAfter(STRING_ParseAndGetValue(record, "action")),
        [this] { canReadResponse = true; });
  Play(record);
}

void TableActivityLogger::Play(const JsonValue& record) {
  const QString action = STRING_ParseAndGetValue(record, "action");
  // Handled before the search, as this is the action that makes the seat. Any other record of a
  // player without one is passed over.
  if (action == "ready") return SeatPlayer(record);

  const auto found = playersList.find(STRING_ParseAndGetValue(record, "uid"));
  if (found == playersList.end()) return;
  PlayerController& seat = *found->second;
  if (action == "small_blind" || action == "big_blind") {
    ShowBlind(seat, record, action == "small_blind");
  } else if (action == "seecard") {
    ShowCards(seat, record);
  } else if (action == "moveturn") {
    // The timer is drawn from 0 of 20 seconds, though the replay moves on after 2. The next blind,
    // check, fold or win of this seat resets it.
    seat.StartTimerUI(0, 20);
  } else if (action == "check" || action == "fold") {
    seat.ResetTimeSlider();
    action == "check" ? seat.potHandler->CheckState() : seat.potHandler->FoldState();
  } else if (action == "winner") {
    seat.ShowWinEffect();
    seat.ResetTimeSlider();
  }
}

void TableActivityLogger::SeatPlayer(const JsonValue& record) {
  const QString uid = STRING_ParseAndGetValue(record, "uid");
  if (playersList.contains(uid)) return;  // one seat per player
  const int seatNumber = INT_ParseAndGetValue(record["request"], "seat");
  PlayerController& seat = *felt->CreateSeat(seatNumber, SeatCount());
  seat.sittingState = SittingState::SIT;

  Player& player = *seat.player;
  player.uid = uid;
  player.username = STRING_ParseAndGetValue(record, "username");
  player.name = uid;
  player.loginType = GetLoginType(STRING_ParseAndGetValue(record, "login_type"));
  player.GetName();
  // The stack before the blinds; each blind record brings the new one.
  player.coins = STRING_ParseAndGetValue(record, "inhandcoins");
  player.avatar = STRING_ParseAndGetValue(record, "avatar");
  player.isLocalPlayer = uid == LocalPlayer().uid;
  player.seatPositionIndex = seatNumber;
  seat.giftButton->setVisible(false);
  if (player.isLocalPlayer) Game().localPlayerPositionIndex = seatNumber;

  Registry().GetProfileSprite(seat.player, seat.playerAvatar, true);
  seat.UpdatePlayerDetails();
  playersList.emplace(uid, &seat);
}

// Called at the first blind, when the players of the hand are taken to have sat down. The flag
// goes up first, so the placing happens once in a replay.
void TableActivityLogger::PlaceSeats() {
  isPositionUpdated = true;
  for (const auto& [uid, seat] : playersList) felt->Place(*seat, SeatCount());
}

void TableActivityLogger::ShowBlind(PlayerController& seat, const JsonValue& record, bool small) {
  if (!isPositionUpdated) PlaceSeats();
  seat.ResetTimeSlider();
  // Set before `UpdatePlayerDetails`, so that the seat shows the stack after the blind.
  seat.player->coins = STRING_ParseAndGetValue(record, "inhandcoins");
  const qint64 amount = LONG_ParseAndGetValue(record, "amount");
  small ? seat.potHandler->SmallBlindState(amount) : seat.potHandler->BlindState(amount);
  seat.UpdatePlayerDetails();
}

// The cards come as the text of an object whose keys are the card codes.
void TableActivityLogger::ShowCards(PlayerController& seat, const JsonValue& record) {
  // The text may arrive with its quotes escaped, which the parser would refuse: {\"12\":1} becomes
  // {"12":1} and gives card 12. The values are not used.
  const QString text = STRING_ParseAndGetValue(record, "cards").remove('\\');
  const JsonValue cards = JsonValue::Parse(text.toUtf8());
  for (const auto& [code, unused] : cards.Fields())
    seat.AddCard(ParseInt(QString::fromUtf8(code.data(), std::ssize(code))));
}

}  // namespace quellmoor
