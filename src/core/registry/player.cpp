/*
 * Fills a `Player` from server profiles and converts login and VIP names to enums and back.
 * `Update` reads the fields first and then derives the local flag and the shown name from them.
 */
#include "core/registry/player.h"

#include "core/game_manager.h"

namespace quellmoor {
namespace {

// Both lists follow the order of their enums, because positions are cast to enum values and back.
const QStringList kLoginNames{"guest", "facebook", "apple"};
const QStringList kVipNames{"bronze", "silver", "gold"};

/// Never ends in half a character.
QString FirstCharacters(const QString& text, qsizetype count) {
  // A cut can fall between the two halves of a surrogate pair; the lone first half is then
  // dropped, leaving one unit fewer.
  const QString start = text.left(count);
  return !start.isEmpty() && start.back().isHighSurrogate() ? start.chopped(1) : start;
}

}  // namespace

QString NameOf(LoginType type) { return kLoginNames.value(static_cast<int>(type)); }

QString NameOf(VipType type) { return kVipNames.value(static_cast<int>(type), "nonvip"); }

LoginType GetLoginType(const QString& loginType) {
  // `toInt` gives 0 for words as well as for "0", and both keep their text. So "2" becomes
  // "apple", "Facebook" is matched in lower case, and "0" or "7" is not found and ends as guest.
  const QString name = kLoginNames.value(loginType.toInt() ? loginType.toInt() : -1, loginType);
  return static_cast<LoginType>(std::max<qsizetype>(kLoginNames.indexOf(name.toLower()), 0));
}

VipType GetVIPType(const QString& type) { return static_cast<VipType>(kVipNames.indexOf(type)); }

void Player::Update(const JsonValue& profile) {
  static constexpr std::pair<const char*, QString Player::*> kTexts[] = {
      {"id", &Player::id},
      {"uid", &Player::uid},
      {"name", &Player::name},
      {"username", &Player::username},
      {"mainchips", &Player::mainchips},
      {"gems", &Player::gems},
      {"coins", &Player::coins},
      {"exp", &Player::exp},
      {"level", &Player::level},
      {"avatar", &Player::avatar},
      {"vip", &Player::vip_type},
      {"vip_expiry", &Player::vip_expiry_date},
      {"purchasedgems", &Player::vip_purchase_points},
  };
  for (const auto& [key, field] : kTexts) {
    this->*field = STRING_ParseAndGetValue(profile, key, this->*field);
  }
  // Needs the uid that the loop has just read.
  isLocalPlayer = Game().IsLocalPlayer(uid);
  isInGame = BOOL_ParseAndGetValue(profile, "is_ingame", isInGame);
  turn_timer = FLOAT_ParseAndGetValue(profile, "turn_timer", turn_timer);
  loginType = GetLoginType(STRING_ParseAndGetValue(profile, "login_type"));
  if (isLocalPlayer) {
    // Goes to the shared local player, since this object may be another copy with the same uid.
    LocalPlayer().totalGamesPlayed = LONG_ParseAndGetValue(profile, "totalplayedgames");
  }
  GetName();
}

void Player::CopyBalances(const JsonValue& response) {
  mainchips = STRING_ParseAndGetValue(response, "mainchips", mainchips);
  gems = STRING_ParseAndGetValue(response, "gems", gems);
}

void Player::AddChips(qint64 chips) {
  mainchips = QString::number(CheckedAdd(ParseLong(mainchips), chips));
}

void Player::ClearData() {
  for (QString* text : {&uid, &name, &username, &mainchips, &gems, &vip_purchase_points, &exp,
                        &level, &vip_type, &vip_expiry_date, &coins, &profileSprite}) {
    text->clear();
  }
  isInGame = isLocalPlayer = isDealer = false;
  turn_timer = 0;
  loginType = LoginType::guest;
  // Not empty but "null", which the avatar code counts as unchosen. Fields not named here, such as
  // `id` and `room`, keep their values.
  avatar = "null";
}

QString Player::GetName() {
  if (HasUsername()) {
    name = username;
  } else if (loginType == LoginType::guest && !name.contains("Guest_")) {
    name = FirstCharacters(name, 10);
  }
  // 17 units and three dots make 20, which is cut again on the next call but to the same text, so
  // repeated calls are harmless.
  if (name.size() >= 20) name = FirstCharacters(name, 17) + "...";
  return name;
}

}  // namespace quellmoor
