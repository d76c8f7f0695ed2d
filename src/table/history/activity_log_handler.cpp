/*
 * Requests the past hands, lists them as rows, and hands a chosen one to the replay scene. Both
 * answers come through one listener and are told apart by their event. Nothing is passed to the
 * replay directly: it finds the table and the records in the registry.
 */
#include "table/history/activity_log_handler.h"

#include "core/game_manager.h"
#include "table/history/activity_log_data_handler.h"

namespace quellmoor {

void ActivityLogHandler::OnEnable() {
  Listen(Game().OnSocketResponse, &ActivityLogHandler::ResponseManager);
}

void ActivityLogHandler::Start() {
  loadingGO->setVisible(true);
  normalGO->setVisible(false);
  Network().EmitData("previous_gameplay");
}

void ActivityLogHandler::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close") Destroy(this);
}

void ActivityLogHandler::ResponseManager(const ReplyEnvelope& reply) {
  // Tested before the event name, so a refusal of any event heard here is displayed.
  if (!reply.success) {
    Network().DisplayErrors(reply);
  } else if (reply.event == "previous_gameplay") {
    ShowHands(reply.response["info"]);
  } else if (reply.event == "view_gameplay") {
    StoreHand(reply.response);
  }
}

void ActivityLogHandler::ShowHands(const JsonValue& hands) {
  // A server keeps some dozens of hands; a list without end would only eat the memory.
  constexpr int kMostRows = 100;
  loadingGO->setVisible(false);
  normalGO->setVisible(true);
  for (const JsonValue& hand : hands) {
    // A further answer adds to the rows already there: after 90, it can bring 10 more.
    if (rows_ == kMostRows) break;
    Instantiate<ActivityLogDataHandler>(activityLogDataHandler.get(), rowParent)->UpdateUI(hand);
    ++rows_;
  }
}

void ActivityLogHandler::StoreHand(const JsonValue& hand) {
  GameManagerObjectsHandler& registry = Registry();
  registry.activityLogTableJSON = hand["gameinfo"];
  // Records left from a replay that was broken off would otherwise play before this hand.
  registry.activityLogQueue.clear();
  for (const JsonValue& record : hand["info"]) registry.activityLogQueue.push_back(record);
  Game().isActivity = true;
  // Loaded last, since the replay reads the registry as it starts.
  Game().LoadScene(Constants::GAME_SCENE_ACTIVITY_LOG);
}

}  // namespace quellmoor
