#pragma once

#include <functional>

#include "core/screens.h"
#include "platform/engine/routine.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// The hub of every visit: the player's header, the steps of the first visit, the buttons that open
/// the menu's popups, and the replies that lead into a table.
class MainMenuManager : public Component, public MainMenu {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, playerCoinsText)
  SCENE_FIELD(quellmoor::ui::Label, playerGemsText)
  SCENE_FIELD(quellmoor::ui::Label, playerName)
  SCENE_FIELD(quellmoor::ui::Picture, playerProfileImg)
  SCENE_FIELD(quellmoor::ui::Picture, levelSprite)
  SCENE_FIELD(quellmoor::ui::Picture, vipSprite)
  SCENE_FIELD(quellmoor::ui::Slider, expSlider)
  SCENE_FIELD(quellmoor::ui::Label, levelText)
  /// The notice on the Sit-n-Go button that a higher level is needed.
  SCENE_FIELD(QQuickItem, levelReqForSitngo)
  SCENE_FIELD(quellmoor::ui::Label, activeUsersOnlineText)
  /// What a rewarded video is worth.
  SCENE_FIELD(quellmoor::ui::Label, notificationText)
  SCENE_LIST(QQuickItem, infoPanels)
  SCENE_FIELD(QQuickItem, challengesNotificationIcon)
  SCENE_FIELD(QQuickItem, onlineFriendsDotGO)
  SCENE_FIELD(quellmoor::ui::Button, facebookButtonGO)
  SCENE_FIELD(quellmoor::ui::Label, challangesResetTimeText)
  SCENE_FIELD(quellmoor::ui::Label, dailyBonusResetTimeText)
  /// Its translation takes the parameters "SALE" and "TIMER".
  SCENE_FIELD(quellmoor::ui::Label, saleButtonParamManager)

  ui::Label* ChipsText() const override { return playerCoinsText; }
  ui::Label* GemsText() const override { return playerGemsText; }
  void LoadInterfaceAfterOneTimePromo() override;

  void OnUIClick(const QString& action) override;
  /// Toggles that panel and closes the others; -1 closes all.
  Q_INVOKABLE void OpenInfoPanels(int index);
  Q_INVOKABLE void GetActiveUsers();
  Q_INVOKABLE void DailyBonus();
  Q_INVOKABLE void OnUpdateVideoCHips();

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void UpdateProfileDetails();
  void UpdateChipsAndGems(const QString& reason);
  void CoinAnimationOnMainMenu();
  void ShowRank();
  void CheckAndOpenTutorialPopup();
  /// The popup of a step of the first visit, or its tour, is shown.
  bool FirstVisitStepIsOpen() const;
  Routine OpenFirstVisitStep(double delay, std::function<void()> open);
  void CountSaleDown();
  void ResponseManager(const ReplyEnvelope& reply);

  double saleButtonEndTimer_ = 0;
  int saleSecondsShown_ = -1;
};

}  // namespace quellmoor
