#pragma once

#include "lobby/tables/select_coins.h"

namespace quellmoor {

/// The fast five-seat tables of the two games of the timed event.
class SelectCoins_Events : public SelectCoins {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, resetInText)
  SCENE_FIELD(quellmoor::ui::Toggle, game_1_Toggle)
  SCENE_FIELD(quellmoor::ui::Toggle, game_2_Toggle)

  SelectCoins_Events();

  void Init() override;
  /// After a switch between the two games.
  Q_INVOKABLE void UpdateToggles();

 private:
  void Update() override;
  JsonList ListTables() const override;

  QString game_1_;
  QString game_2_;
  QDateTime refreshDateTime_;
};

}  // namespace quellmoor
