#pragma once

#include <array>
#include <deque>
#include <map>

#include "core/codec/envelopes.h"
#include "platform/motion/animator.h"
#include "platform/ui/widgets.h"
#include "table/lucky7/animate_dice.h"
#include "table/lucky7/animation_events.h"

namespace quellmoor {

class TableManager;

/// The dice table: the bet slider, the dice and their history, the timer line and the chips that
/// lie on the three areas. The table's handlers feed it; it re-opens the reply gate after a roll
/// once the dice have shown the result.
class Lucky7Board : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// The bet size, in units of the unit bet.
  SCENE_FIELD(quellmoor::ui::Slider, luckySevenSlider)
  /// The panel that holds the slider and its texts.
  SCENE_FIELD(QQuickItem, luckySevenSliderGO)
  /// The amount, twice: on the slider and beside the areas.
  SCENE_FIELD(quellmoor::ui::Label, luckySevenSliderText)
  SCENE_FIELD(quellmoor::ui::Label, luckySevenSliderText_extra)
  /// The player's chips and the unit bet.
  SCENE_FIELD(quellmoor::ui::Label, luckySevenSliderText_Top)
  SCENE_FIELD(quellmoor::ui::Label, luckySevenSliderText_Bottom)
  SCENE_FIELD(quellmoor::ui::Label, hint_lucky_7_text)
  /// The totals of below, above, seven.
  SCENE_LIST(quellmoor::ui::Label, betPotTexts)
  /// Below, seven, above.
  SCENE_LIST(QQuickItem, win_highlight_Lucky7)
  /// History entries for a sum up to 6, of 7, of 8 or more.
  SCENE_LIST(QQmlComponent, lucky7_bets)
  SCENE_FIELD(QQuickItem, lucky7_bets_Transform)
  /// Plays "throw" and "reset".
  SCENE_FIELD(quellmoor::Animator, diceAnim)
  SCENE_FIELD(quellmoor::AnimationEvents, animationEvents)
  SCENE_LIST(quellmoor::AnimateDice, diceImg)
  /// The faces of a die at rest, value n at index n - 1.
  SCENE_VALUE(QStringList, diceSprites)
  SCENE_FIELD(quellmoor::ui::Label, diceSumText)
  /// Announces that betting has opened.
  SCENE_FIELD(QQmlComponent, luckySevenStartPopup)

  static constexpr int kHistoryLength = 10;
  /// The most chips that one bet throws onto an area, and that a look lays on one.
  static constexpr int kChipsPerBet = 3;
  static constexpr int kChipsInLook = 10;
  /// From a roll to the clearing of the table.
  static constexpr double kResetSeconds = 5;

  /// The chips on each area, by area name.
  std::map<QString, std::vector<Ref<QQuickItem>>> lucky7BettingObjs;
  qint64 _prevBPot = 0;
  qint64 _prevAPot = 0;
  qint64 _prevSPot = 0;
  JsonValue winners_Lucky7 = JsonValue::Array();
  std::array<int, 2> diceNumbers{};
  /// Seconds. While the window is open it counts the window down, else the wait for it.
  double betting_timer_lucky7 = 0;
  bool isLucky7BettingStart = false;
  bool isDiceRolled = false;
  std::deque<Ref<QQuickItem>> lucky7_Stack;

  void ApplyLook(const JsonValue& look);
  void UpdateDiceHistory_Lucky7(int sum);
  void Update_LuckySevenSlider(bool reset);
  Q_INVOKABLE void OnSliderChange_Lucky7();
  void Lucky_7_Above() { PlaceBet("above"); }
  void Lucky_7_Seven() { PlaceBet("seven"); }
  void Lucky_7_Below() { PlaceBet("below"); }
  void OnUIClick(const QString& action) override;

  /// Counts the three totals up or down to `pot`'s.
  void ShowTotals(const JsonValue& pot);
  void ClearAreas();
  void ShowBettingOpened();
  /// Starts the throw; the gate stays closed until the result is shown.
  void ThrowDice();
  void ResetLucky7Data();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void PlaceBet(const QString& area);
  /// A chip at a random point of the area.
  QQuickItem* LayChip(const QString& area);
  void AssignDice();
  void MoveChips(const QString& winner);
  /// Ends a throw that is still waiting for its result, and opens the gate.
  void SettleRoll();

  Ref<TableManager> table_;
  Timer pendingReset_;
  Timer rollWatch_;
  /// Between a throw and its result.
  bool rolling_ = false;
  QString bettingEndsIn_;
  QString bettingStartsIn_;
  QString secs_;
};

/// "below", "seven" or "above".
QString WinningArea(int sum);

}  // namespace quellmoor
