#pragma once

#include <map>

#include "table/seats/player_controller.h"

namespace quellmoor {

/// Replays one past hand from the history, record by record, on the live table's seats. It sends
/// nothing; the records come from the registry, where the history left them.
class TableActivityLogger : public Component, public SeatHost {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::TableFelt, felt)

  int max_seats = 0;
  QString game_type;
  QString timer_type;
  qint64 small_blind = 0;
  qint64 big_blind = 0;
  /// One seat per uid.
  std::map<QString, Ref<PlayerController>> playersList;
  bool canReadResponse = false;
  bool isPositionUpdated = false;

  /// Five for a five-seat hand and nine for any other count, the same when a seat is made as when
  /// it is placed, so that a seat never changes from one set of anchors to the other.
  int SeatCount() const override;
  Q_INVOKABLE void BackToMenu();

  /// Seconds that a record of this action holds the replay before the next one.
  static double PauseAfter(const QString& action);

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Play(const JsonValue& record);
  void SeatPlayer(const JsonValue& record);
  void PlaceSeats();
  void ShowBlind(PlayerController& seat, const JsonValue& record, bool small);
  void ShowCards(PlayerController& seat, const JsonValue& record);
};

}  // namespace quellmoor
