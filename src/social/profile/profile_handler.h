#pragma once

#include <array>
#include <memory>

#include "core/codec/envelopes.h"
#include "core/popups/popup_data.h"
#include "core/registry/player.h"
#include "social/profile/player_stats_container.h"
#include "store/bonuses/level_reward_panel.h"

namespace quellmoor {

/// What the level panel's three buttons show for a player of `level`.
struct LevelPanelLayout {
  /// The bars before the animated one are full.
  int fullBars = 0;
  int animatedBar = 0;
  std::array<int, 3> levels{};
  /// Which buttons open a reward bubble, in the look of a level to come.
  std::array<bool, 3> coming{};
};
LevelPanelLayout LayoutLevelPanel(int level);

/// One player's profile: statistics of every game, and for the local player the avatar choice, the
/// username and the rewards of the coming levels; for anyone else adding or removing a friend.
class ProfileHandler : public Component, public PlayerPopup {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, loaderObj)
  SCENE_FIELD(quellmoor::ui::Label, loaderText)
  SCENE_FIELD(QQuickItem, normalObj)
  SCENE_FIELD(quellmoor::ui::Label, playerIDText)
  SCENE_FIELD(quellmoor::ui::Label, playerNameText)
  SCENE_FIELD(quellmoor::ui::Picture, profileImage)
  SCENE_FIELD(quellmoor::ui::Label, playerLevelText)
  SCENE_FIELD(quellmoor::ui::Slider, playerLevelSlider)
  SCENE_FIELD(quellmoor::ui::Label, vipExpiryText)
  SCENE_FIELD(quellmoor::ui::Picture, levelSprite)
  SCENE_FIELD(quellmoor::ui::Picture, vipSprite)
  SCENE_FIELD(QQuickItem, usernameEditBtn)
  SCENE_LIST(quellmoor::ui::Slider, levelPanelLevelSliders)
  SCENE_LIST(quellmoor::ui::Button, levelButtons)
  /// Chips, gems.
  SCENE_LIST(quellmoor::LevelRewardPanel, levelRewardPanels)
  SCENE_FIELD(QQuickItem, rewardParentPopup)
  SCENE_FIELD(quellmoor::ui::Label, myLevelText)
  SCENE_FIELD(quellmoor::PlayerStatsContainer, holdem_container)
  SCENE_FIELD(quellmoor::PlayerStatsContainer, sitngo_container)
  SCENE_FIELD(quellmoor::PlayerStatsContainer, omaha_container)
  SCENE_FIELD(quellmoor::PlayerStatsContainer, lucky7_container)
  SCENE_FIELD(quellmoor::PlayerStatsContainer, blackjack_container)
  SCENE_FIELD(quellmoor::PlayerStatsContainer, tentoace_container)
  SCENE_FIELD(quellmoor::PlayerStatsContainer, allinorfold_container)
  SCENE_FIELD(quellmoor::PlayerStatsContainer, redpoker_container)
  SCENE_FIELD(QQuickItem, addFriendPanel)
  SCENE_FIELD(quellmoor::ui::Button, addFriendbtn)
  SCENE_FIELD(quellmoor::ui::Button, removeFriendbtn)
  SCENE_FIELD(QQuickItem, levelPanel)
  SCENE_FIELD(QQuickItem, statsPanel)
  SCENE_FIELD(QQuickItem, avatarsPanel)
  SCENE_FIELD(QQuickItem, customisationbtn)
  SCENE_FIELD(QQuickItem, levelbtn)
  /// The Facebook picture among the avatar choices.
  SCENE_FIELD(quellmoor::ui::Picture, facebookPicture)
  /// "stats", "level" or "avatar": the tab that is open.
  OBSERVABLE(QString, openTab, SetOpenTab)
  /// The highlighted avatar choice; 0 the Facebook picture, -1 none.
  OBSERVABLE(int, selectedAvatar, SetSelectedAvatar, -1)
  OBSERVABLE(bool, facebookChoiceShown, SetFacebookChoiceShown)

  void OpenProfile(std::shared_ptr<Player> player) override;
  void OnUIClick(const QString& action) override;
  Q_INVOKABLE void ChangeAvatars(int index);
  Q_INVOKABLE void OpenLevelReward(int button);

 private:
  void Awake() override;
  void OnEnable() override;
  void ResponseManager(const ReplyEnvelope& reply);
  void UpdateChipsAndGems(const QString& reason);
  void FriendUpdate(const QString& friendID);
  void OpenFriendProfile(const JsonValue& profile);
  void FillStatistics(const JsonValue& profile);
  void ShowAvatar();
  void HighlightAvatar();
  void AnimateLevelBar(ui::Slider* slider, ui::Label* text);
  void OpenLevelPanel();

  std::shared_ptr<Player> player_;
  QString uid_;
  QString avatar_;
  float exp_ = 0;
  int level_ = 0;
  LoginType loginType_ = LoginType::guest;
  std::array<int, 3> buttonLevels_{};
  int prevIndex_ = -1;
};

}  // namespace quellmoor
