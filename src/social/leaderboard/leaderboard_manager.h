#pragma once

#include <array>
#include <optional>

#include "core/codec/envelopes.h"
#include "core/registry/game_manager_objects_handler.h"
#include "social/leaderboard/leaderboard_holder.h"

namespace quellmoor {

/// What one board shows: its three fixed places, the rows below them, and where the snap button
/// scrolls to.
struct Board {
  struct Target {
    bool fixedPlace = false;
    int index = 0;
  };

  std::array<std::optional<JsonValue>, 3> fixedPlaces;
  JsonList rows;
  std::optional<Target> snapTarget;
};

/// Lays out a board from the server's list, in its order. A JSON null stands for the places that
/// the list leaves out: from the first one on, every entry is followed by a row of the local
/// player.
Board BuildBoard(const JsonList& entries, const Player& localPlayer);

/// The two boards, by chips and by experience, kept for the rest of the run once fetched.
class LeaderboardManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, mainPanel)
  SCENE_FIELD(QQuickItem, loadingPanel)
  /// The first one on selects the cash board.
  SCENE_LIST(quellmoor::ui::Toggle, gameTypeToggles)
  /// By `Constants::LeaderboardType`.
  SCENE_LIST(QQuickItem, body_Type)
  SCENE_LIST(quellmoor::ui::ScrollList, list_Type)
  SCENE_LIST(QQuickItem, empty_Type)
  SCENE_LIST(quellmoor::LeaderboardHolder, toprankers_Cash)
  SCENE_LIST(quellmoor::LeaderboardHolder, toprankers_Exp)
  /// Row backgrounds: another player, the local player.
  SCENE_VALUE(QStringList, remRankersSprite)
  SCENE_FIELD(quellmoor::ui::Label, resetText)
  SCENE_FIELD(QQuickItem, updownArrowTransform)

  void OnUIClick(const QString& action) override;
  Q_INVOKABLE void SnapToMe();

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void ResponseManager(const ReplyEnvelope& reply);
  void OpenUI();
  void DrawBoard(Constants::LeaderboardType type, const JsonList& entries);
  void ApplySwitch();
  Constants::LeaderboardType Shown() const;
  ui::ScrollList& ShownList() const { return *list_Type[static_cast<int>(Shown())]; }
  /// 0 the bottom of the list, 1 its top.
  void ScrollTo(double position, double seconds);
  double ScrollPosition() const;

  std::array<Board, 2> boards_;
};

}  // namespace quellmoor
