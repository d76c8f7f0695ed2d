#pragma once

#include <QStringList>

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "core/codec/envelopes.h"
#include "core/registry/player.h"
#include "platform/engine/component.h"

namespace quellmoor {

namespace ui {
class Label;
class Picture;
class Slider;
}  // namespace ui
class FriendsPanel;

using JsonList = std::vector<JsonValue>;

/// The elements of a JSON array.
inline JsonList ListOf(const JsonValue& array) { return {array.begin(), array.end()}; }

/// Stable and ascending, by the 64-bit field `key`.
void SortByField(JsonList& list, std::string_view key);

/// One gift of the catalogue.
struct GiftEntry {
  QString id;
  /// The resource path of its template.
  QString path;
  qint64 chipsRequired = 0;
};

/// The shared registry: the local player, the friends and the listings, kept for the whole run.
class GameManagerObjectsHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_VALUE(QString, nonVIPLevelSprite)
  SCENE_VALUE(QString, vipLevelSprite)
  SCENE_VALUE(QString, vip_Bronze_Sprite)
  SCENE_VALUE(QString, vip_Silver_Sprite)
  SCENE_VALUE(QString, vip_Gold_Sprite)

  const std::shared_ptr<Player> player = std::make_shared<Player>();
  /// Profiles by uid, with "isOnline", "room", "game_id", "big_blind" and "game_name".
  std::map<QString, JsonValue> friendsList;
  int onlineFriendsCount = 0;
  /// Set from a logout to the next sign-in, while a closing socket is no drop.
  bool isFacebookSettingsButton = false;
  bool showLevelUpgradePopup = false;

  // Filled at start-up.
  JsonList levelRewards;
  JsonList weeklyBonus;
  JsonList videoSeenRewardList;
  JsonValue fortuneWheelJSON;
  /// In listing order, one entry for each id.
  std::vector<GiftEntry> giftsDic;
  QStringList chatList;
  QStringList hintsForLoadingMainMenu;
  QStringList profileSpritesList;
  QStringList rPlayerSpritesList;

  // Filled at sign-in.
  int weeklyBonusCurrentDay = 0;
  JsonList weeklyBonusCurrentDayStatusList;
  /// Seconds until the next free spin.
  double fortuneWheelDate = 0;

  // Handed from one screen to another.
  JsonList leaderboard_exps;
  JsonList leaderboard_coins;
  std::deque<JsonValue> activityLogQueue;
  JsonValue activityLogTableJSON;
  QString giftTakerUID;
  QString privateTableCode;

  /// Null when the catalogue has no such gift.
  const GiftEntry* FindGift(const QString& id) const;

  VipType GetVIP() const { return GetVIPType(player->vip_type); }
  /// Empty for a player who is no VIP.
  QString GetVIPSprite(const QString& vip_type) const;
  QString GetLevelSprite(const QString& vip_type) const;
  /// Whole days until the local player's VIP tier ends; far below 0 when no date is known.
  int RemainingDays() const;

  /// The avatar of that code, or a random one when none is chosen. Throws on a bad code.
  QString GetDefaultSprite(const QString& index) const;
  /// Shows the player's avatar; a Facebook picture arrives later.
  void GetProfileSprite(const std::shared_ptr<Player>& owner, ui::Picture* img,
                        bool updateLocalSprite);

  /// Shows the local player's level bar, and announces a level that has not been celebrated yet.
  void CalculateAndAssignLevel(Ref<ui::Slider> slider, Ref<ui::Label> levelText);

  /// Replaces the friends by the array of a "viewFriends" reply.
  void SetFriends(const JsonValue& profiles);
  void FindOnlineFriendsFromList();

  // Handlers of the replies that both the main menu and the table receive.
  void UpdateDailyBonus(const ReplyEnvelope& reply);
  void InAppPurchased(const ReplyEnvelope& reply);
  /// `manager` is the panel to refresh, if the scene has one.
  void UpdateFriendsOnlineStatus(const ReplyEnvelope& reply, FriendsPanel* manager);

 private:
  void Update() override;
  Routine FBProfileImage(std::shared_ptr<Player> owner, Ref<ui::Picture> img,
                         bool updateLocalSprite);

  int currentSavedLevel_ = 0;
};

/// Without the quotes and backslashes at its ends.
QString CheckForValidString(const QString& text);

/// The graph service's path of a player's picture; the uid cannot reach outside its segment.
QString FacebookPicturePath(const QString& uid);

/// The code that "game_name" holds in a friend's entry after a "friend_status" push; -1 for a game
/// that has none.
int FriendGameCode(const QString& gameName);

}  // namespace quellmoor
