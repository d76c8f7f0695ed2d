/*
 * Runs a profile popup for any player, with extra controls when it is the local one. OpenProfile
 * stores the shared record and requests the details; the reply goes through ResponseManager to
 * OpenFriendProfile, which updates that record, copies the fields used later and fills the
 * sections. Button taps arrive in OnUIClick, and friend requests go from there to the server. A
 * new avatar is shown only once its reply arrives, by way of updateChipsAndGemsAction and
 * UpdateChipsAndGems.
 */
#include "social/profile/profile_handler.h"

#include "core/game_manager.h"

namespace quellmoor {
namespace {

constexpr int kMiddleLevel = 12;
constexpr double kBarSeconds = 0.5;

// Returns null if the level has no entry. The pointer reaches into the registry's own list, so use
// it at once and do not keep it across a change of that list.
const JsonValue* LevelReward(int level) {
  const JsonList& rewards = Registry().levelRewards;
  const auto found = std::ranges::find_if(rewards, [level](const JsonValue& entry) {
    return INT_ParseAndGetValue(entry, "level") == level;
  });
  return found == rewards.end() ? nullptr : &*found;
}

}  // namespace

// Below 12 the player's level is on the first button: level 5 gives 5, 6, 7 with the last two
// still to come. From 13 on it is on the last: level 20 gives 18, 19, 20. The animated bar's index
// reaches 3, so the scene needs at least four bars for the three buttons.
LevelPanelLayout LayoutLevelPanel(int level) {
  if (level < kMiddleLevel) return {1, 1, {level, level + 1, level + 2}, {false, true, true}};
  if (level == kMiddleLevel) return {2, 2, {11, 12, 13}, {false, false, true}};
  return {3, 3, {level - 2, level - 1, level}, {false, false, false}};
}

void ProfileHandler::Awake() {
  loaderObj->setVisible(true);
  normalObj->setVisible(false);
  loaderText->SetTextKey("loading");
}

void ProfileHandler::OnEnable() {
  Listen(Game().OnSocketResponse, &ProfileHandler::ResponseManager);
  Listen(Game().updateChipsAndGemsAction, &ProfileHandler::UpdateChipsAndGems);
  Listen(Game().updateFriendListAction, &ProfileHandler::FriendUpdate);
}

// The player must not be null, since its uid is read at once. The record can be shared with the
// caller, who then sees the later Update too.
void ProfileHandler::OpenProfile(std::shared_ptr<Player> player) {
  player_ = std::move(player);
  Network().EmitData("viewProfile", JsonValue::Object({{"uid", player_->uid}}));
}

void ProfileHandler::ResponseManager(const ReplyEnvelope& reply) {
  if (!reply.success) {
    Network().DisplayErrors(reply);
  } else if (reply.event == "viewProfile") {
    if (reply.message == "user_not_found") {
      loaderObj->setVisible(true);
      normalObj->setVisible(false);
      loaderText->SetTextKey("user_not_found");
    } else {
      OpenFriendProfile(reply.response["profile"]);
    }
  } else if (reply.event == "setAvatar" && player_) {
    const QString avatar = STRING_ParseAndGetValue(reply.response, "avatar");
    // A row of a board or of the friends shows its own copy of the player's record.
    const auto takeAvatar = [&avatar](Player& shown) {
      // The held sprite belongs to the old avatar, so it is dropped together with the old value.
      shown.profileSprite.clear();
      shown.avatar = avatar;
    };
    takeAvatar(*player_);
    if (Game().IsLocalPlayer(player_->uid)) takeAvatar(LocalPlayer());
    // UpdateChipsAndGems highlights by the local player's avatar but loads the picture from
    // player_, so both records must be changed before this call.
    Game().updateChipsAndGemsAction({});
  }
}

void ProfileHandler::OpenFriendProfile(const JsonValue& profile) {
  if (!player_) return;
  normalObj->setVisible(true);
  loaderObj->setVisible(false);
  // Has to come first: the fields copied below and the pictures are read from the refreshed
  // record.
  player_->Update(profile);

  const bool onMenu = ActiveScene() == Constants::MAIN_MENU_SCENE;
  uid_ = player_->uid;
  const bool isLocal = Game().IsLocalPlayer(uid_);
  usernameEditBtn->setVisible(onMenu && isLocal);
  playerIDText->setVisible(isLocal);
  playerIDText->SetText("ID #" + player_->id);
  playerNameText->SetText(player_->name);
  level_ = player_->level.toInt();
  exp_ = player_->exp.toFloat();
  loginType_ = player_->loginType;
  avatar_ = player_->avatar;

  addFriendPanel->setVisible(!isLocal);
  levelbtn->setVisible(isLocal && onMenu);
  customisationbtn->setVisible(isLocal && onMenu);
  vipExpiryText->setVisible(isLocal);
  if (isLocal) {
    const int days = Registry().RemainingDays();
    vipExpiryText->SetText(days <= 0
                               ? QString()
                               : GetLocalisedString("expires_in") + ' ' + QString::number(days) +
                                     ' ' + GetLocalisedString("days"));
  } else {
    FriendUpdate(STRING_ParseAndGetValue(profile, "uid"));
  }

  levelSprite->SetSprite(Registry().GetLevelSprite(player_->vip_type));
  vipSprite->SetSprite(Registry().GetVIPSprite(player_->vip_type));
  // A VIP type without a sprite leaves nothing to show, so the picture is hidden.
  vipSprite->setVisible(!vipSprite->sprite().isEmpty());
  AnimateLevelBar(playerLevelSlider, playerLevelText);
  FillStatistics(profile);
  ShowAvatar();
  // Selects the statistics tab by the same path as a tap, sound included.
  OnUIClick("openstats");
}

void ProfileHandler::FillStatistics(const JsonValue& profile) {
  const std::pair<const char*, PlayerStatsContainer*> games[] = {
      {"holdem", holdem_container},
      {"sitandgo", sitngo_container},
      {"omaha", omaha_container},
      {"tentoace", tentoace_container},
      {"allinorfold", allinorfold_container},
      {"redpoker", redpoker_container},
      {"luckyseven", lucky7_container},
      {"blackjack", blackjack_container},
  };
  for (const auto& [key, container] : games) {
    const JsonValue* stats = profile.Find(key);
    // A game that is absent gets an empty object, so its container is still filled, with zero
    // counts and "-" as the win rate.
    container->Fill(stats && stats->IsObject() ? *stats : JsonValue::Object());
  }
}

void ProfileHandler::AnimateLevelBar(ui::Slider* slider, ui::Label* text) {
  text->SetText(QString::number(level_));
  // A level without a reward entry keeps the slider's present range.
  if (const JsonValue* entry = LevelReward(level_)) {
    slider->SetRange(INT_ParseAndGetValue(*entry, "start"), INT_ParseAndGetValue(*entry, "end"));
  }
  tween::Number(slider, "value", exp_, kBarSeconds);
}

void ProfileHandler::ShowAvatar() {
  profileImage->SetSprite("Icons/nobody");
  Registry().GetProfileSprite(player_, profileImage, true);
  HighlightAvatar();
}

void ProfileHandler::HighlightAvatar() {
  const bool chosen = avatar_ != "null" && !avatar_.isEmpty();
  if (loginType_ == LoginType::guest) {
    SetFacebookChoiceShown(false);
    SetSelectedAvatar(chosen ? avatar_.toInt() : -1);
  } else if (loginType_ == LoginType::facebook) {
    SetFacebookChoiceShown(true);
    if (player_->loginType == LoginType::facebook) {
      // Works on a copy, since setting the avatar to "null" on player_ itself would lose the
      // chosen avatar.
      auto facebook = std::make_shared<Player>(*player_);
      facebook->avatar = "null";
      facebook->profileSprite.clear();
      Registry().GetProfileSprite(facebook, facebookPicture, false);
    }
    SetSelectedAvatar(chosen ? avatar_.toInt() : 0);
  }
}

void ProfileHandler::UpdateChipsAndGems(const QString&) {
  // Only the local player's own profile follows the local player's record.
  if (!player_ || !Game().IsLocalPlayer(player_->uid)) return;
  playerNameText->SetText(LocalPlayer().GetName());
  avatar_ = LocalPlayer().avatar;
  ShowAvatar();
}

void ProfileHandler::FriendUpdate(const QString& friendID) {
  const bool isFriend = Game().IsMyFriend(friendID);
  addFriendbtn->setVisible(!isFriend);
  removeFriendbtn->setVisible(isFriend);
}

void ProfileHandler::OnUIClick(const QString& action) {
  Sounds().Play();
  const bool isLocal = Game().IsLocalPlayer(uid_);
  if (action == "close") {
    Destroy(this);
  } else if (action == "openstats") {
    statsPanel->setVisible(true);
    levelPanel->setVisible(false);
    avatarsPanel->setVisible(false);
    SetOpenTab("stats");
  } else if (action == "openavatar" && ActiveScene() == Constants::MAIN_MENU_SCENE) {
    avatarsPanel->setVisible(true);
    statsPanel->setVisible(false);
    levelPanel->setVisible(false);
    SetOpenTab("avatar");
    HighlightAvatar();
  } else if (action == "openlevel") {
    OpenLevelPanel();
  } else if (action == "addfriend" && !isLocal) {
    // Disabled before sending so that a second tap cannot repeat the request.
    addFriendbtn->SetInteractable(false);
    Network().EmitData("addFriend", JsonValue::Object({{"friend_id", uid_}}));
  } else if (action == "removefriend" && !isLocal) {
    Network().EmitData("removeFriend", JsonValue::Object({{"friend_id", uid_}}));
  } else if (action == "username") {
    Popups().OpenSetUsernamePopup(nullptr, false);
  }
}

void ProfileHandler::OpenLevelPanel() {
  levelPanel->setVisible(true);
  statsPanel->setVisible(false);
  avatarsPanel->setVisible(false);
  rewardParentPopup->setVisible(false);
  prevIndex_ = -1;
  SetOpenTab("level");

  const LevelPanelLayout layout = LayoutLevelPanel(level_);
  for (int bar = 0; bar < levelPanelLevelSliders.size(); ++bar) {
    levelPanelLevelSliders[bar]->SetRange(0, 1);
    levelPanelLevelSliders[bar]->SetValue(bar < layout.fullBars ? 1 : 0);
  }
  buttonLevels_ = layout.levels;
  for (int i = 0; i < levelButtons.size(); ++i) {
    ui::Button& button = *levelButtons[i];
    button.label->SetText(QString::number(layout.levels.at(i)));
    button.SetInteractable(layout.coming.at(i));
    button.setProperty("coming", layout.coming.at(i));
  }
  // Must follow the reset loop, which would otherwise put this bar back to the range 0 to 1.
  AnimateLevelBar(levelPanelLevelSliders[layout.animatedBar], myLevelText);
}

void ProfileHandler::OpenLevelReward(int button) {
  Sounds().Play();
  const int level = buttonLevels_.at(button);
  // prevIndex_ holds a level, not a button index. Tapping the same button again closes the bubble,
  // while another button moves it.
  if (prevIndex_ == level && rewardParentPopup->isVisible()) {
    rewardParentPopup->setVisible(false);
    return;
  }
  const JsonValue* entry = LevelReward(level);
  const qint64 chips = entry ? LONG_ParseAndGetValue(*entry, "coins") : 0;
  const qint64 gems = entry ? LONG_ParseAndGetValue(*entry, "gems") : 0;
  levelRewardPanels[0]->setVisible(chips > 0);
  levelRewardPanels[1]->setVisible(gems > 0);
  levelRewardPanels[0]->UpdateDetails(RewardType::Coins, chips);
  levelRewardPanels[1]->UpdateDetails(RewardType::Gems, gems);
  const ui::Button& under = *levelButtons[button];
  const QPointF centre =
      under.mapToItem(rewardParentPopup->parentItem(), {under.width() / 2, under.height()});
  // The point is the bottom middle of the button in the coordinates of the bubble's parent, which
  // setX expects. A centre at 300 and a bubble 120 wide give x = 240.
  rewardParentPopup->setX(centre.x() - rewardParentPopup->width() / 2);
  rewardParentPopup->setVisible(true);
  prevIndex_ = level;
}

void ProfileHandler::ChangeAvatars(int index) {
  Sounds().Play();
  // Changes nothing locally; ResponseManager does that when the setAvatar reply arrives.
  Network().EmitData("setAvatar", JsonValue::Object({{"args", index}}));
}

}  // namespace quellmoor
