/*
 * Fills the table picker from the first entry of the events configuration, which names up to two
 * games and an expiry time. Init sets both game names before it calls the base Init, because that
 * leads through AssignTables to the ListTables override here. Update shows the time left until the
 * expiry.
 */
#include "lobby/tables/select_coins_events.h"

namespace quellmoor {
namespace {

// A missing or short array gives a null value instead of a read past the end, as for an event with
// one game.
JsonValue ElementOrNull(const JsonValue& array, int index) {
  return array.IsArray() && index < array.Count() ? array.At(index) : JsonValue();
}

/// Null for a game that has no listing.
JsonValue GetGamesJsonObject(const QString& gameName) {
  static const QHash<QString, Config::Listing Config::*> kListings{
      {"holdem", &Config::holdemJSON},
      {"sit_and_go", &Config::sitngoJSON},
      {"luckyseven", &Config::luckysevenJSON},
      {"variation", &Config::variationJSON},
      {"omaha", &Config::omahaJSON},
      {"tentoace", &Config::tentoaceJSON},
      {"allinorfold", &Config::allinorfoldJSON},
      {"redpoker", &Config::redpokerJSON},
      {"blackjack", &Config::blackjackJSON},
  };
  // An unknown name yields a null member pointer, which must be tested before it is applied to the
  // configuration.
  const auto listing = kListings.value(gameName);
  return listing ? (Configuration().*listing).value_or(JsonValue()) : JsonValue();
}

void NameToggle(ui::Toggle& toggle, const QString& gameName) {
  toggle.label->SetText(GetLocalisedString(gameName));
  toggle.setVisible(!gameName.isEmpty());
}

}  // namespace

void SelectCoins_Events::Init() {
  const JsonValue event = ElementOrNull(Configuration().eventsJSON.value_or(JsonValue()), 0);
  game_1_ = STRING_ParseAndGetValue(ElementOrNull(event["event_games"], 0), "game_name");
  game_2_ = STRING_ParseAndGetValue(ElementOrNull(event["event_games"], 1), "game_name");
  refreshDateTime_ = QDateTime::fromString(event["event_expiry"].Text(), Qt::ISODate).toUTC();

  NameToggle(*game_1_Toggle, game_1_);
  NameToggle(*game_2_Toggle, game_2_);
  // The first game is chosen again on each Init, before the base lists the tables.
  game_1_Toggle->SetOn(true);
  SelectCoins::Init();
}

void SelectCoins_Events::UpdateToggles() {
  Sounds().Play();
  AssignTables();
}

JsonList SelectCoins_Events::ListTables() const {
  // Just the first toggle is read; when it is off, the second game is taken.
  JsonList tables = ListOf(GetGamesJsonObject(game_1_Toggle->isOn() ? game_1_ : game_2_));
  std::erase_if(tables, [](const JsonValue& table) {
    // Unlike the base, this wants exactly 5 seats, so a 6-seat entry is dropped.
    return INT_ParseAndGetValue(table, "max_seats") != 5 ||
           STRING_ParseAndGetValue(table, "timer_type") != "fast";
  });
  return tables;
}

void SelectCoins_Events::Update() {
  // An end that could not be read is 0 seconds away.
  const double remaining = static_cast<double>(WallTime().msecsTo(refreshDateTime_)) / 1000;
  resetInText->setVisible(remaining > 0);
  if (remaining <= 0) return;
  const QString text = "Refresh in\n" + RemainingTimeText(remaining);
  // Comparing first avoids setting the label again while its wording stays the same.
  if (resetInText->Text() != text) resetInText->SetText(text);
}

}  // namespace quellmoor
