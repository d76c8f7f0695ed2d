#pragma once

#include "support/game_test.h"
#include "table/table_manager.h"

namespace quellmoor {

/// The table scene, open and empty, with the local player "me" watching.
class TableTest : public GameTest {
 protected:
  TableTest() {
    Constants::tableType = TableType::holdem;
    Game().localPlayerPositionIndex = 0;
    OpenScene(Constants::GAME_SCENE);
    Step();  // in which the table's gate opens
  }

  TableManager& Table() { return CurrentTable(); }
  PlayerController& Seat(int number) { return *Table().playersList.at(number); }

  /// A look of a table with `seats` seats, big blind 100, whose "gamers" are given as the text of
  /// JSON objects; the members of `more` are set over the rest.
  static QString Look(int seats, const QString& gamers = "", const QString& more = "") {
    JsonValue look = Json(QString(R"({'gameId':'g1','id':7,'name':'holdem','dealer_seat':'-1',
      'pot':0,'options':{'max_seats':%1,'turn_countdown':10,'small_blind':50,'big_blind':100,
                         'min_coins':1000,'max_coins':10000},
      'shared_cards':[],'gamers':[%2],'cards':{},'user_ontable_chips':[]})")
                              .arg(seats)
                              .arg(gamers));
    const JsonValue changes = Json('{' + more + '}');
    for (const auto& [key, value] : changes.Fields()) look.Set(key, value);
    return look.Print();
  }

  /// A seat profile.
  static QString Gamer(const QString& uid, int seat, int coins = 5000, bool inGame = false) {
    return QString("{'uid':'%1','name':'%1','seat':%2,'coins':'%3','is_ingame':%4}")
        .arg(uid)
        .arg(seat)
        .arg(coins)
        .arg(inGame ? "true" : "false");
  }

  /// The local player enters, watching, and the table plays the reply.
  void Enter(const QString& look, const QString& event = "entergame",
             const QString& cmds = "{'takeseat':true,'switchtable':true}") {
    Reply(event, "{'profile':{'uid':'me'},'look':" + look + ",'cmds':" + cmds + "}");
    Settle();
  }

  /// Seated at seat 4 of nine, beside "bo" at seat 0, in a hand.
  void SitInAHand() {
    Enter(Look(9, Gamer("me", 4, 5000, true) + ',' + Gamer("bo", 0, 5000, true)), "entergame",
          "{'unseat':true}");
    Game().gameStates = GameStates::PLAYING;
  }

  /// Plays every queued reply, each with the time its handler asks for.
  void Settle(double patience = 30) {
    for (int frame = 0; frame < qRound(patience / kFrame); ++frame) {
      if (Network().gameResponseQueue.empty() && Network().canReadResponses) return;
      Step();
    }
    FAIL() << "the table still holds replies";
  }
};

}  // namespace quellmoor
