/*
 * Fetches two leaderboards, lays them out and lets the player switch and scroll them. Awake draws
 * at once from the lists kept in the registry or asks the server, whose reply ResponseManager
 * stores before it calls OpenUI. OpenUI draws both boards through DrawBoard and BuildBoard, so a
 * later switch only changes which body is visible. The board type, cast to an integer, indexes
 * boards_, the bodies, the lists and the empty notices, so these must share one order.
 */
#include "social/leaderboard/leaderboard_manager.h"

#include "core/game_manager.h"

namespace quellmoor {
namespace {

constexpr int kOutsideTheBoard = 999;
constexpr double kScrollSeconds = 0.5;

JsonValue LocalPlayerEntry(const Player& player) {
  return JsonValue::Object({{"uid", player.uid},
                            {"name", player.name},
                            {"exp", player.exp},
                            {"avatar", player.avatar},
                            {"username", player.username},
                            {"rank", kOutsideTheBoard},
                            {"login_type", NameOf(player.loginType)}});
}

}  // namespace

Board BuildBoard(const JsonList& entries, const Player& localPlayer) {
  Board board;
  int nulls = 0;
  bool localPlayerUnlisted = true;
  for (const JsonValue& entry : entries) {
    if (entry.IsNull()) {
      ++nulls;
    } else if (const int rank = INT_ParseAndGetValue(entry, "rank"); rank >= 1 && rank < 4) {
      // Ranks 1 to 3 map to slots 0 to 2; if a rank occurs twice, the later entry replaces the
      // earlier.
      board.fixedPlaces[rank - 1] = entry;
      board.snapTarget = Board::Target{true, rank - 1};
    } else {
      const bool isLocal = STRING_ParseAndGetValue(entry, "uid") == localPlayer.uid;
      // The local player's first row stays and later ones are dropped; the continue also skips the
      // step after the branches.
      if (isLocal && !localPlayerUnlisted) continue;
      if (isLocal) localPlayerUnlisted = false;
      board.rows.push_back(entry);
      board.snapTarget = Board::Target{false, static_cast<int>(board.rows.size()) - 1};
    }
    if (nulls > 0) board.rows.push_back(LocalPlayerEntry(localPlayer));
  }
  return board;
}

void LeaderboardManager::Awake() {
  mainPanel->setVisible(false);
  loadingPanel->setVisible(true);
  // A reply fills both lists together, so a filled experience list stands for both being there.
  if (!Registry().leaderboard_exps.empty()) {
    OpenUI();
  } else {
    Network().EmitData("leaderboard");
  }
}

void LeaderboardManager::OnEnable() {
  Listen(Game().OnSocketResponse, &LeaderboardManager::ResponseManager);
}

void LeaderboardManager::ResponseManager(const ReplyEnvelope& reply) {
  if (!reply.success) {
    Network().DisplayErrors(reply);
  } else if (reply.event == "leaderboard") {
    Registry().leaderboard_exps = ListOf(reply.response["exps"]);
    Registry().leaderboard_coins = ListOf(reply.response["coins"]);
    OpenUI();
  }
}

void LeaderboardManager::OpenUI() {
  resetText->SetText("Reset in\n" + Game().RemainingRefreshTime_Config());
  DrawBoard(Constants::LeaderboardType::cash, Registry().leaderboard_coins);
  DrawBoard(Constants::LeaderboardType::exp, Registry().leaderboard_exps);
  ApplySwitch();
  loadingPanel->setVisible(false);
  mainPanel->setVisible(true);
  ScrollTo(0, 0);
}

void LeaderboardManager::DrawBoard(Constants::LeaderboardType type, const JsonList& entries) {
  const int index = static_cast<int>(type);
  Board& board = boards_[index] = BuildBoard(entries, LocalPlayer());
  const SceneList<LeaderboardHolder>& places =
      type == Constants::LeaderboardType::cash ? toprankers_Cash : toprankers_Exp;
  for (int place = 0; place < places.size(); ++place) {
    // at() throws if the scene holds more than three places for a board.
    const auto& entry = board.fixedPlaces.at(place);
    places[place]->setVisible(entry.has_value());
    if (entry) places[place]->UpdateUI(*entry, remRankersSprite, type);
  }
  empty_Type[index]->setVisible(!board.snapTarget);
  const QStringList sprites = remRankersSprite;
  // The callback owns copies of the rows and sprites, so it can fill a row during later scrolling
  // without reading boards_.
  list_Type[index]->SetRows<LeaderboardHolder>(
      static_cast<int>(board.rows.size()),
      [rows = board.rows, sprites, type](LeaderboardHolder& row, int at) {
        row.UpdateUI(rows.at(at), sprites, type);
      });
}

Constants::LeaderboardType LeaderboardManager::Shown() const {
  return gameTypeToggles.size() > 0 && gameTypeToggles[0]->isOn() ? Constants::LeaderboardType::cash
                                                                  : Constants::LeaderboardType::exp;
}

void LeaderboardManager::ApplySwitch() {
  for (QQuickItem* body : body_Type) body->setVisible(false);
  body_Type[static_cast<int>(Shown())]->setVisible(true);
}

void LeaderboardManager::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close") {
    Destroy(this);
  } else if (action == "click") {
    ApplySwitch();
  } else if (action == "updown") {
    // A positive scale means the upper half is in view, so the list goes to its bottom; otherwise
    // it goes to its top.
    ScrollTo(updownArrowTransform->scale() > 0 ? 0 : 1, kScrollSeconds);
  }
}

// Content of 1000 in a view of 400 leaves 600 to scroll, so a contentY of 150 gives 1 - 150 / 600
// = 0.75. Content that fits counts as being at the top, which also avoids a division by zero.
double LeaderboardManager::ScrollPosition() const {
  const QQuickItem* view = ShownList().flickable;
  const double end = view->property("contentHeight").toDouble() - view->height();
  return end > 0 ? 1 - view->property("contentY").toDouble() / end : 1;
}

// Reverses ScrollPosition: with 600 to scroll, position 0.25 becomes contentY 450. Both boards'
// lists are moved, but only the shown one is animated; the hidden one jumps.
void LeaderboardManager::ScrollTo(double position, double seconds) {
  for (ui::ScrollList* list : list_Type) {
    QQuickItem* view = list->flickable;
    const double end = std::max(view->property("contentHeight").toDouble() - view->height(), 0.0);
    if (seconds > 0 && list == &ShownList()) {
      tween::Number(view, "contentY", (1 - position) * end, seconds);
    } else {
      view->setProperty("contentY", (1 - position) * end);
    }
  }
}

void LeaderboardManager::Update() {
  // The arrow points the way that the button will scroll.
  if (body_Type.size() == 0) return;
  updownArrowTransform->setScale(ScrollPosition() < 0.5 ? -1 : 1);
}

void LeaderboardManager::SnapToMe() {
  Sounds().Play();
  const auto& target = boards_[static_cast<int>(Shown())].snapTarget;
  if (!target) return;
  if (target->fixedPlace) {
    ScrollTo(1, 0);
  } else {
    ShownList().ScrollTo(target->index);
  }
}

}  // namespace quellmoor
