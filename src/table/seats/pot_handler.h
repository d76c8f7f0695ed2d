#pragma once

#include "platform/engine/component.h"
#include "platform/ui/label.h"

namespace quellmoor {

class PlayerController;

/// A seat's bet marker: its last action and its bet of the street, with the chips that it throws.
class PotHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class PotStates {
    check,
    call,
    raise,
    all_in,
    fold,
    small_blind,
    big_blind,
    SHOW_POT,
    bet_blackjack,
    nostate,
  };

  SCENE_FIELD(QQuickItem, potGO)
  /// Holds the text.
  SCENE_FIELD(QQuickItem, potBGImg)
  SCENE_FIELD(quellmoor::ui::Label, potText)
  /// Where the seat's chips land.
  SCENE_FIELD(QQuickItem, chipPotCollectionRectTransform)
  /// The name of the state on show, by which the template picks the background.
  OBSERVABLE(QString, shownState, SetShownState)

  PotStates potStates = PotStates::nostate;
  /// The chips of this street, until the table takes them.
  std::vector<Ref<QQuickItem>> potChipsList;

  /// Shows the action and throws its chips. A name that is no state counts as "null".
  void UpdatePotState(const QString& state);
  void ResetPotGO();
  void UpdatePotPosition(int maxSeat);
  /// Stands the marker at a position relative to its seat, until the seat's next state places it.
  void MoveTo(QPointF localPosition);
  /// Sends the chips after a seat that has changed its place.
  void BringChipsAlong();
  void ClearList() { potChipsList.clear(); }

  // The marker alone, without chips.
  void FoldState() { ShowState(PotStates::fold, 0); }
  void CheckState() { ShowState(PotStates::check, 0); }
  void SmallBlindState(qint64 amount) { ShowState(PotStates::small_blind, amount); }
  void BlindState(qint64 amount) { ShowState(PotStates::big_blind, amount); }

  void Instantiate_DealerTip();
  /// The caller keeps the chip.
  QQuickItem* Instantiate_Lucky7(const QString& bet);

 private:
  PlayerController& Seat() const;
  void ShowState(PotStates state, qint64 amount);
  QQuickItem* CreateChip() const;
  QPointF OwnLandingPoint() const;
};

}  // namespace quellmoor
