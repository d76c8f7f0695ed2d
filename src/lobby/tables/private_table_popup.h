/*
 * Two independent choices shape the popup: hosting or joining, and which of the three games. Each
 * has an update method that reads its toggles and shows the matching panels.
 */
#pragma once

#include "lobby/tables/select_coins.h"

namespace quellmoor {

/// Hosts a private table in one of three games, or joins one by its code.
class PrivateTablePopup : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Both balance labels are refreshed with each update of the game modes.
  SCENE_FIELD(quellmoor::ui::Label, mainChipsText)
  SCENE_FIELD(quellmoor::ui::Label, mainGemText)
  SCENE_FIELD(quellmoor::ui::Toggle, hostTableToggle)
  SCENE_FIELD(quellmoor::ui::Toggle, joinTableToggle)
  SCENE_FIELD(quellmoor::ui::Toggle, holdemToggle)
  SCENE_FIELD(quellmoor::ui::Toggle, sitngoToggle)
  SCENE_FIELD(quellmoor::ui::Toggle, variationToggle)
  SCENE_FIELD(QQuickItem, hostPanel)
  SCENE_FIELD(QQuickItem, joinPanel)
  SCENE_FIELD(quellmoor::SelectCoins, holdem)
  SCENE_FIELD(quellmoor::SelectCoins, sitngo)
  SCENE_FIELD(quellmoor::SelectCoins, variation)
  SCENE_FIELD(quellmoor::ui::InputField, inputField)
  SCENE_FIELD(quellmoor::ui::Button, joinButton)

  void OnUIClick(const QString& action) override;

 private:
  // Starts with hosting and Hold'em chosen.
  void Start() override;

  void UpdateHostAndJoinPanel();
  void UpdateGameModesPanel();
  // Sends the typed code once, then disables the join button.
  void JoinPrivateTable();
};

}  // namespace quellmoor
