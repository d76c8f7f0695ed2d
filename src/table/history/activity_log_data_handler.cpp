/*
 * Turns one record of the history into the texts and the picture of a row. The free functions word
 * the game, the stakes and the day, and `UpdateUI` puts them in place. It also keeps the session
 * id, which the Play button later sends to ask for that hand.
 */
#include "table/history/activity_log_data_handler.h"

#include <QDateTime>

#include "core/game_manager.h"
#include "core/texts.h"

namespace quellmoor {

QString GetGameName(const QString& gameName) {
  static const QHash<QString, QString> names{
      {"holdem", "Holdem"},       {"sit-and-go", "Sit n Go"}, {"lucky7", "Lucky 7"},
      {"variation", "Variation"}, {"private", "Private"},     {"omaha", "Omaha"},
      {"tentoace", "Ten To Ace"},
  };
  return names.value(gameName, "NaN");
}

// The big blind is taken as twice the small one. The doubling is checked because the amount comes
// from a record and could overflow.
QString StakesText(qint64 smallBlind) {
  return "$" + CoinsFormat_Short(smallBlind) + "/" +
         CoinsFormat_Short(CheckedMultiply(2, smallBlind));
}

// 86400000 milliseconds, one day, gives "02/Jan". NaN and infinity have no whole value to cast to,
// so they count as 0.
QString HandDate(double milliseconds) {
  static const QDateTime origin(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
  const qint64 whole = std::isfinite(milliseconds) ? static_cast<qint64>(milliseconds) : 0;
  return QLocale::c().toString(origin.addMSecs(whole), "dd/MMM");
}

void ActivityLogDataHandler::UpdateUI(const JsonValue& hand) {
  sessionID = STRING_ParseAndGetValue(hand, "session_id");
  gameTypeText->SetText(GetGameName(STRING_ParseAndGetValue(hand, "game_name")));
  blindText->SetText(StakesText(LONG_ParseAndGetValue(hand, "small_blind")));
  seatText->SetText(STRING_ParseAndGetValue(hand, "seats") + " Players / " +
                    STRING_ParseAndGetValue(hand, "timer").toUpper());
  dateTimeText->SetText(HandDate(DOUBLE_ParseAndGetValue(hand, "timestr")));
  for (const JsonValue& winner : hand["winner"]) {
    // All winners share one `player`, so the last one stands; with none the picture is left alone.
    player->Update(winner["request"]);
    Registry().GetProfileSprite(player, profileImage, true);
  }
}

void ActivityLogDataHandler::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "play") {
    Network().EmitData("view_gameplay", JsonValue::Object({{"session_id", sessionID}}));
  }
}

}  // namespace quellmoor
