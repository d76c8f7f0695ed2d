/*
 * Resolves avatars, VIP tiers and gift look-ups for the run-wide registry, and writes server
 * replies into it. The reply handlers change `player` or `friendsList` first and then notify the
 * popups, the balance listeners or the friends panel. Avatar display goes through
 * `GetProfileSprite`, which settles on a stored, generated or default sprite at once and hands
 * Facebook portraits to a coroutine. The two share the `shownUid` property on the picture, which
 * decides whether a late portrait may still be drawn.
 */
#include "core/registry/game_manager_objects_handler.h"

#include <QUrl>

#include <algorithm>

#include "core/game_manager.h"
#include "core/screens.h"
#include "platform/device/settings_store.h"
#include "platform/services/outside_services.h"
#include "platform/ui/picture.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprites.h"

namespace quellmoor {
namespace {

constexpr auto kGeneratedOpponent = "-2";
/// The uid whose avatar a picture was last asked to show.
constexpr auto kShownUid = "shownUid";

// Empty text is not covered here; `GetDefaultSprite` tests for it separately.
bool IsUnchosen(const QString& avatar) {
  return avatar == "null" || avatar == "-1" || avatar == "0";
}

}  // namespace

void SortByField(JsonList& list, std::string_view key) {
  std::ranges::stable_sort(
      list, {}, [key](const JsonValue& entry) { return LONG_ParseAndGetValue(entry, key); });
}

QString CheckForValidString(const QString& text) {
  // Each end is stripped until another character appears, in any mix of the two signs, while those
  // inside the text stay. Text made up only of them ends up empty.
  QStringView rest = text;
  while (rest.startsWith('"') || rest.startsWith('\\')) rest = rest.mid(1);
  while (rest.endsWith('"') || rest.endsWith('\\')) rest.chop(1);
  return rest.toString();
}

QString FacebookPicturePath(const QString& uid) {
  // Encoding turns a slash or question mark in the uid into %2F or %3F, so "a/b" gives
  // "/a%2Fb/picture" and the query stays the one written here.
  return '/' + QUrl::toPercentEncoding(uid) + "/picture?type=square&height=256&width=256";
}

int FriendGameCode(const QString& gameName) {
  // The position is the code, "holdem" being 0 and "tentoace" 6, so reordering the list changes
  // the meaning of stored codes. The match is case-sensitive.
  static const QStringList kGames{"holdem",  "sit-and-go", "lucky7",  "variation",
                                  "private", "omaha",      "tentoace"};
  return static_cast<int>(kGames.indexOf(gameName));
}

void GameManagerObjectsHandler::Update() {
  // The last step may overshoot: 0.01 left and a frame of 0.016 leave -0.006. Readers must
  // therefore test for zero or below, not for zero.
  if (fortuneWheelDate > 0) fortuneWheelDate -= DeltaTime();
}

// The pointer leads into `giftsDic` itself and dangles once that vector is refilled or grows.
const GiftEntry* GameManagerObjectsHandler::FindGift(const QString& id) const {
  const auto found = std::ranges::find(giftsDic, id, &GiftEntry::id);
  return found == giftsDic.end() ? nullptr : &*found;
}

QString GameManagerObjectsHandler::GetVIPSprite(const QString& vip_type) const {
  // `nonvip` is -1, an index outside the list, for which `value` returns an empty string.
  return QStringList{vip_Bronze_Sprite, vip_Silver_Sprite, vip_Gold_Sprite}.value(
      static_cast<int>(GetVIPType(vip_type)));
}

QString GameManagerObjectsHandler::GetLevelSprite(const QString& vip_type) const {
  return vip_type == "null" ? nonVIPLevelSprite : vipLevelSprite;
}

int GameManagerObjectsHandler::RemainingDays() const {
  constexpr qint64 kSecondsADay = 24 * 60 * 60;
  QDateTime expiry = QDateTime::fromString(player->vip_expiry_date, Qt::ISODate);
  // Year 1 stands for an unknown date, so the result is a large negative number instead of an
  // error.
  if (!expiry.isValid()) expiry = QDate(1, 1, 1).startOfDay(Qt::UTC);
  // This relabels the clock time as UTC without shifting it; a text with its own zone is not
  // touched.
  if (expiry.timeSpec() == Qt::LocalTime) expiry.setTimeSpec(Qt::UTC);  // the text names no zone
  // The division drops the fraction towards zero: 36 hours left give 1, and a tier that ended 12
  // hours ago gives 0.
  return static_cast<int>(WallTime().secsTo(expiry) / kSecondsADay);
}

QString GameManagerObjectsHandler::GetDefaultSprite(const QString& index) const {
  if (index.isEmpty() || IsUnchosen(index)) return RandomElement(profileSpritesList);
  // Codes count from 1 and the list from 0, so "3" takes element 2. Widening first keeps the
  // subtraction from overflowing at the lowest int.
  return At(profileSpritesList, qint64{ParseInt(index)} - 1);
}

void GameManagerObjectsHandler::GetProfileSprite(const std::shared_ptr<Player>& owner,
                                                 ui::Picture* img, bool updateLocalSprite) try {
  if (!owner || !img) throw std::logic_error("missing object");
  // Must come before every return below: it marks the picture as taken by this player, so a
  // portrait still loading for an earlier one is dropped on arrival.
  img->setProperty(kShownUid, owner->uid);

  if (owner->profileSprite.isEmpty() && owner->avatar == kGeneratedOpponent) {
    // Stored whatever `updateLocalSprite` says, so that a generated opponent keeps one face across
    // calls.
    owner->profileSprite = RandomElement(rPlayerSpritesList);
  }
  if (!owner->profileSprite.isEmpty()) return img->SetSprite(owner->profileSprite);

  // A guest without a choice falls through to a random default. An Apple player without one leaves
  // the picture as it was.
  if (IsUnchosen(owner->avatar) && owner->loginType != LoginType::guest) {
    if (owner->loginType == LoginType::facebook) FBProfileImage(owner, img, updateLocalSprite);
    return;
  }
  img->SetSprite(GetDefaultSprite(owner->avatar));
  // The default may have been drawn at random; storing it makes later calls show the same one.
  if (updateLocalSprite) owner->profileSprite = img->sprite();
} catch (const std::exception& error) {
  DebugLog(QString("Profile E : ") + error.what());
}

// The owner and the picture are held by value because the coroutine outlives its caller. The uid
// is copied before the wait, since the same `Player` object can be refilled with someone else's
// data meanwhile.
Routine GameManagerObjectsHandler::FBProfileImage(std::shared_ptr<Player> owner,
                                                  Ref<ui::Picture> img, bool updateLocalSprite) {
  const QString uid = owner->uid;
  const QString path = FacebookPicturePath(uid);
  const QImage portrait = co_await Services().facebook->GetPicture(path);
  if (portrait.isNull()) co_return;

  // A seat or a list's row may have gone to another player meanwhile.
  if (!IsAlive(img) || img->property(kShownUid) != uid) {
    DebugLog("Exception FB : ");
    co_return;
  }
  img->SetSprite(ui::Sprites::instance().Register(uid, portrait));
  // The picture and the owner are checked separately: the picture may still want this uid while
  // the `Player` object already holds another.
  if (updateLocalSprite && owner->uid == uid) owner->profileSprite = img->sprite();
}

void GameManagerObjectsHandler::CalculateAndAssignLevel(Ref<ui::Slider> slider,
                                                        Ref<ui::Label> levelText) {
  const int level = ParseInt(player->level);
  const auto entry = std::ranges::find(levelRewards, level, [](const JsonValue& reward) {
    return INT_ParseAndGetValue(reward, "level");
  });
  const JsonValue range = entry == levelRewards.end() ? JsonValue() : *entry;

  levelText->SetText(QString::number(level));
  slider->SetRange(INT_ParseAndGetValue(range, "start"), INT_ParseAndGetValue(range, "end"));
  tween::Number(slider, "value", ParseDouble(player->exp), 0.5);
  // Nothing here writes the stored level, so a new level passes this test on each call until it is
  // saved elsewhere. `currentSavedLevel_` limits the message to once per level: with 4 stored and
  // level 5, a second call skips the message but opens the popup again on the main menu.
  if (Stored().GetInt(Constants::SAVED_LEVEL_PREF) >= level || level <= 1) return;

  showLevelUpgradePopup = true;
  if (std::exchange(currentSavedLevel_, level) != level) {
    Popups().OpenGeneralMessage(GetLocalisedString("level_upgraded"));
  }
  if (ActiveScene() == Constants::MAIN_MENU_SCENE) Popups().OpenLevelUpgradedPopup(true);
}

void GameManagerObjectsHandler::SetFriends(const JsonValue& profiles) {
  friendsList.clear();
  for (const JsonValue& profile : profiles) {
    // Elements that are no objects are skipped, and of two with the same uid the later one wins.
    if (profile.IsObject()) friendsList[STRING_ParseAndGetValue(profile, "uid")] = profile;
  }
  FindOnlineFriendsFromList();
}

void GameManagerObjectsHandler::FindOnlineFriendsFromList() {
  onlineFriendsCount = static_cast<int>(std::ranges::count_if(friendsList, [](const auto& entry) {
    return INT_ParseAndGetValue(entry.second, "isOnline") == 1;
  }));
}

void GameManagerObjectsHandler::UpdateDailyBonus(const ReplyEnvelope& reply) {
  if (reply.success) {
    player->AddChips(LONG_ParseAndGetValue(reply.response, "bonus"));
    Game().updateChipsAndGemsAction("dailybonus");
  }
  // Read on failure too. Only a negative value starts the timer, with its sign turned: -90 leaves
  // 90 to wait.
  if (const float bonusTime = FLOAT_ParseAndGetValue(reply.response, "bonusTime"); bonusTime < 0) {
    Game().bonusTimeLeft = -bonusTime;
    Game().isBonusTimerRunning = true;
  }
  Network().CanReadResponse_New(0);
}

void GameManagerObjectsHandler::InAppPurchased(const ReplyEnvelope& reply) {
  if (reply.success) {
    const auto copy = [&reply](const char* key, QString& field) {
      // The present value is the fallback, so an absent key changes nothing.
      field = STRING_ParseAndGetValue(reply.response, key, field);
    };
    player->CopyBalances(reply.response);
    // `Player::Update` fills the same field from a different key, "purchasedgems".
    copy("totalpurchasedgems", player->vip_purchase_points);
    copy("vip", player->vip_type);
    copy("vip_expiry", player->vip_expiry_date);
    Popups().OpenGeneralMessage(GetLocalisedString("purchase_successfull"));
    Game().updateChipsAndGemsAction({});
  }
  Network().CanReadResponse_New(0);
}

void GameManagerObjectsHandler::UpdateFriendsOnlineStatus(const ReplyEnvelope& reply,
                                                          FriendsPanel* manager) {
  const JsonValue& status = reply.response;
  const auto known = friendsList.find(STRING_ParseAndGetValue(status, "uid"));
  // A push about someone who is not in the list adds no entry.
  if (known != friendsList.end()) {
    JsonValue& entry = known->second;
    entry.Set("isOnline", INT_ParseAndGetValue(status, "isOnline"));
    entry.Set("room", STRING_ParseAndGetValue(status, "room"));
    entry.Set("game_id", INT_ParseAndGetValue(status, "game_id"));
    entry.Set("big_blind", LONG_ParseAndGetValue(status, "big_blind"));
    entry.Set("avatar", STRING_ParseAndGetValue(status, "avatar"));
    // Replaces the game's name by its number, so readers of the entry meet an integer here after a
    // push.
    entry.Set("game_name", FriendGameCode(STRING_ParseAndGetValue(status, "game_name")));
  }
  if (manager) manager->UpdateListing();
  FindOnlineFriendsFromList();
}

}  // namespace quellmoor
