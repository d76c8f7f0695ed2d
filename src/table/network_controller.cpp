/*
 * Plays the server's replies at the table one at a time. Replies from the socket join a shared
 * queue, and on each frame Update takes at most one, only while the gate canReadResponses is open,
 * and closes the gate as it does. The event name then picks a route, whose handler shows the reply
 * and whose pause sets when the gate opens again. While the game is in an activity the routes are
 * bypassed and only a "ready" action is played. Since a closed gate holds up the whole queue,
 * unknown events and handlers that throw have to open it too.
 */
#include "table/network_controller.h"

#include <typeinfo>

#include "platform/services/outside_services.h"
#include "table/table_manager.h"

namespace quellmoor {
namespace {

/// Seconds from an event to the next one, or nothing when its handler opens the gate itself.
using Pause = std::optional<double>;
// The next reply waits half a second after each of the five betting moves.
constexpr Pause kAfterAction = 0.5;
// Not the same as a pause of 0: with this the dispatcher never touches the gate, so the handler
// must open it on each path or the queue stops there.
constexpr Pause kLeftToHandler = std::nullopt;

struct Route {
  const char* event;
  // A member of TableManager fits here as well as a free function or a lambda, since std::function
  // calls a member on the first argument.
  std::function<void(TableManager&, const ReplyEnvelope&)> handler;
  // A route that names no pause opens the gate with no added wait once its handler returns.
  Pause pause = 0.0;
};

/// "bet" and "stand" show a stake at the table types that have them, and nothing elsewhere.
void StakeAtTable(TableManager& table, const ReplyEnvelope& reply) {
  if (IsTable(TableType::lucky7)) return table.Bet_Lucky_7(reply);  // which opens the gate first
  // "bet" and "stand" are routed with kLeftToHandler, so this is what opens the gate at the other
  // table types, including those where nothing is shown.
  Network().CanReadResponse_New(0);
  if (IsTable(TableType::blackjack)) table.Bet_Blackjack(reply);
}

// clang-format off
const Route kRoutes[] = {
    // Coming and going.
    {"entergame", &TableManager::EnterGame},
    {"relogin", &TableManager::Relogin},
    {"takeseat", &TableManager::TakeSeat},
    {"cmd", [](TableManager& table, const ReplyEnvelope& reply) { table.TableCommands(reply.json); }},
    {"ready", &TableManager::Ready},
    {"countdown", &TableManager::StartGame_Countdown},
    {"startsoon", &TableManager::StartSoon},
    {"unseat", &TableManager::Unseat},
    {"leave", &TableManager::Leave},
    {"switchtable", &TableManager::SwitchTable},
    {"roomclose", [](auto&, auto&) { Game().DisconnectedFromTheServer(); }, kLeftToHandler},

    // A hand of poker.
    {"gamestart", &TableManager::StartGame},
    {"deal", &TableManager::DealCards},
    {"seecard", &TableManager::SeeCards},
    {"setCards", &TableManager::SeeCards},
    {"card_bar", &TableManager::CardBar},
    {"moveturn", &TableManager::MoveTurn},
    {"prompt", &TableManager::Prompt},
    {"fold", &TableManager::Fold, kAfterAction},
    {"check", &TableManager::Check, kAfterAction},
    {"call", &TableManager::Call, kAfterAction},
    {"raise", &TableManager::Raise, kAfterAction},
    {"all_in", &TableManager::AllIn, kAfterAction},
    {"gameover", &TableManager::GameOver, kLeftToHandler},

    // Sit-n-Go and dealer's choice.
    {"sitandgo_timer", &TableManager::SitNGo_Timer},
    {"sitandgo_winner", &TableManager::SitNGo_Winner},
    {"choose_variation", &TableManager::OpenChooseVariationPopup},
    {"select_variation", &TableManager::VariationType},
    {"variation_options", &TableManager::VariationOptions},
    {"variationNeedReset", &TableManager::ResetVariationofAllPlayers},

    // Lucky 7 and blackjack.
    {"ready_countdown", &TableManager::Lucky_7_CountdownTimer},
    {"bettingTimer", &TableManager::BettingTimer_Lucky_7},
    {"diceRoll", &TableManager::Dice_Roll_Lucky_7, kLeftToHandler},
    {"luckyseven_winner", [](auto&, auto&) {}},
    {"bet", &StakeAtTable, kLeftToHandler},
    {"stand", &StakeAtTable, kLeftToHandler},
    {"insuranceTimer", &TableManager::Insurance_MoveTurn},
    {"seeDealerCard", &TableManager::DealDealerCards},
    {"blackJackGameOver", &TableManager::GameOver_Blackjack},

    // Chat, gifts, friends and the account.
    {"say", &TableManager::DisplayChat},
    {"send_gift", &TableManager::SendGifts},
    {"dealertip", &TableManager::ShowDealerTip},
    {"viewFriends", &TableManager::ViewFriends},
    {"addFriend", &TableManager::AddFriend},
    {"addFriendResponse", &TableManager::AddFriendResponse},
    {"removeFriend", &TableManager::RemoveFriend},
    {"friend_status", &TableManager::FriendStatus},
    {"levelComplete", &TableManager::LevelCompleted},
    {"packages", &TableManager::OpenPackages},
    {"dailybonus", [](auto&, const ReplyEnvelope& reply) { Registry().UpdateDailyBonus(reply); }, kLeftToHandler},
    {"purchase_package", [](auto&, const ReplyEnvelope& reply) { Registry().InAppPurchased(reply); }, kLeftToHandler},
    {"purchase_gems_to_chips", [](auto&, const ReplyEnvelope& reply) { Game().PurchaseChipsFromGems(reply); }},
    {"challanges_notification", [](auto&, const ReplyEnvelope& reply) { Popups().ChallengeCompletePopup(reply, false); }},
};
// clang-format on

void Report(const QString& event, const std::exception& error) {
  // An exception carries no stack, so its type and the event have to say where it came from.
  const QString trace = QString("%1 in %2").arg(typeid(error).name(), event);
  // typeid of a reference to a polymorphic class names the type that was thrown, not
  // std::exception.
  DebugLog("Exception : " + trace + " ////// " + error.what());
  Services().crashReports->LogException(error.what());
  Services().crashReports->SetCustomKey(event, trace);
}

}  // namespace

// The controller must sit beneath a TableManager, because both dispatch methods dereference this
// reference.
void NetworkController::Awake() { tableManager_ = FindAbove<TableManager>(this); }

void NetworkController::OnEnable() {
  Listen(Game().OnSocketResponse, &NetworkController::GetAndAddTableDataInQueue);
}

void NetworkController::Start() {
  // The last table may have left the gate open, and this one has yet to finish its first frame.
  Network().canReadResponses = false;
  // The queue needs this first opening: every other one in the dispatch code follows a reply, and
  // no reply is played before the gate opens.
  Network().CanReadResponse_New(0);
}

void NetworkController::GetAndAddTableDataInQueue(const ReplyEnvelope& reply) {
  // Added at the back and taken from the front, so replies play in the order they arrived.
  Network().gameResponseQueue.push_back(reply);
}

void NetworkController::Update() {
  NetworkManager& network = Network();
  // The order of the tests matters. With an empty queue the exchange is not reached and the gate
  // stays open for the next arrival; with a reply waiting, the flag is read and closed in one
  // step.
  if (network.gameResponseQueue.empty() || !std::exchange(network.canReadResponses, false)) return;
  const ReplyEnvelope reply = std::move(network.gameResponseQueue.front());
  // Removed before it is dispatched, so a reply whose handler throws is not played again.
  network.gameResponseQueue.pop_front();
  Game().isActivity ? UpdateActivityDetails(reply) : UpdateTableDetails(reply);
}

void NetworkController::UpdateTableDetails(const ReplyEnvelope& reply) {
  const Route* route = std::ranges::find(kRoutes, reply.event, &Route::event);
  if (route == std::end(kRoutes)) {
    const QString note = "Game_Stuck_Table_" + reply.event;
    DebugLog(note);
    // Without this a single event that has no route would hold back all the replies behind it.
    Network().CanReadResponse_New(0);
    return Game().LogEvents(note);
  }

  try {
    route->handler(*tableManager_, reply);
    // This tests whether there is a pause, not its number, so 0.0 still opens the gate.
    if (route->pause) Network().CanReadResponse_New(*route->pause);
  } catch (const std::exception& error) {
    // Covers the kLeftToHandler routes too, whose handler may have thrown before it opened the
    // gate.
    Network().CanReadResponse_New(0);
    Report(reply.event, error);
  }
}

void NetworkController::UpdateActivityDetails(const ReplyEnvelope& reply) try {
  if (STRING_ParseAndGetValue(reply.json, "action") != "ready") return;
  tableManager_->TakeSeat(reply);
  // Skipped when TakeSeat throws, which is how the replay comes to a stop.
  Network().CanReadResponse_New(0);
} catch (const std::exception&) {
  // A replay that cannot go on just stands still.
}

}  // namespace quellmoor
