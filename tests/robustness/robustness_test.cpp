/*
 * Lists the places in the client that the robustness tests visit, and gives those tests the means
 * to reach one, feed it and tell whether the client is still there. The constructor reads recorded
 * replies into named groups; a Place names the groups it draws on, and RealReply and RepliesFor
 * look them up. Open has to come before IsAt, since it records the popups that IsAt compares with.
 * Deliver hands over a raw payload, and Drain then runs the game until the table has worked off
 * its replies.
 */
#include "robustness/robustness_test.h"

#include <QFile>

#include "core/popups/general_popup.h"
#include "core/popups/popup_handler.h"
#include "platform/device/settings_store.h"
#include "platform/engine/guard.h"

namespace quellmoor {
namespace {

using namespace Constants;

// The response is pasted in as JSON, not quoted as text. Both arguments go to one call of arg, so
// a percent sign followed by a digit inside the response is not taken for a placeholder.
ReplyEnvelope Envelope(const QString& event, const QString& response) {
  return ReplyEnvelope(
      Json(QString("{'event':'%1','status':'success','response':%2}").arg(event, response)));
}

// Without a popup the function stays empty, and Open stops at the bare table.
Place Table(const QString& name, TableType table, QStringList groups,
            std::function<void()> popup = {}) {
  return {name, std::move(groups), GAME_SCENE, table, std::move(popup)};
}

// The prefix keeps the names apart, as "private" is both a table and a menu popup, and the names
// of parameterised tests must be unique.
Place Menu(const QString& name, std::function<void()> popup) {
  return {"menu_" + name, {"menu", "tests:MainMenuScene:0"}, MAIN_MENU_SCENE, {}, std::move(popup)};
}

}  // namespace

// The tests are registered from this list before any fixture exists, so the openers are stored as
// functions and run only in Open. A name becomes part of a test's name, so it may hold only
// letters, digits and underscores, and it also seeds the random generator: renaming a place
// changes what it is fed. The full runs divide their total by the length of the list, so each
// added place thins out the others: 50 places get 100,000 / 50 + 1 = 2,001 replies each.
std::vector<Place> AllPlaces() {
  std::vector<Place> places{
      {"start", {"tests:none:0", "menu"}, START_SCENE},
      {"signin", {"tests:AuthenticationScene:0", "menu"}, AUTHENTICATION_SCENE},
      {"menu", {"menu", "tests:MainMenuScene:0"}, MAIN_MENU_SCENE},
      {"replay", {"menu", "holdem"}, GAME_SCENE_ACTIVITY_LOG},
      {"tutorial", {"holdem"}, GAME_SCENE_TUTORIAL},
      Table("holdem", TableType::holdem, {"holdem", "tests:GameScene:0"}),
      Table("omaha", TableType::omaha, {"omaha"}),
      Table("dealerschoice", TableType::variation, {"variation", "tests:GameScene:3"}),
      Table("sitngo", TableType::sitandgo, {"sitngo", "tests:GameScene:1"}),
      Table("lucky7", TableType::lucky7, {"lucky7"}),
      Table("blackjack", TableType::blackjack, {"blackjack"}),
      Table("private", TableType::privateTable, {"private", "holdem"}),
      Table("holdem_buyin", TableType::holdem, {"holdem"},
            [] { Popups().OpenBuyIntoTheGame(0, true); }),
      Table("holdem_handranking", TableType::holdem, {"holdem"},
            [] { Popups().OpenTableInfoPopup(true); }),
      Table("holdem_profile", TableType::holdem, {"holdem", "tests:GameScene:0"},
            [] { Popups().OpenProfilePopup(Registry().player, true); }),
      Table("sitngo_winner", TableType::sitandgo, {"sitngo"},
            [] {
              Popups().OpenSitnGoWinnerPopup(Envelope("sitandgo_winner", "{'rank':2,'reward':900}"),
                                             true);
            }),
      Table("dealerschoice_picker", TableType::variation, {"variation"},
            [] {
              Popups().ChooseVariationPopup(
                  Envelope("choose_variation", "{'uid':'me','variations':[1,2,3,4]}"), true);
            }),
  };
  const std::pair<const char*, std::function<void()>> menuPopups[] = {
      {"support", [] { Popups().OpenSupportPopup(); }},
      {"language", [] { Popups().OpenLanguagePopup(); }},
      {"languagesettings", [] { Popups().OpenLanguageSettingsPopup("en"); }},
      {"repair", [] { Popups().OpenRepairPopup(); }},
      {"specialgift", [] { Popups().OpenSpecialGiftPopup(true); }},
      {"shop", [] { Popups().OpenShopPopup(true); }},
      {"sale", [] { Popups().OpenSalePopup(true); }},
      {"holdemtables", [] { Popups().OpenHoldemTablesPopup(true); }},
      {"eventstables", [] { Popups().OpenEventsTablesPopup(true); }},
      {"omahatables", [] { Popups().OpenOmahaTablesPopup(true); }},
      {"variationtables", [] { Popups().OpenVariationTablesPopup(true); }},
      {"sitngotables", [] { Popups().OpenSitNGoTablesPopup(true); }},
      {"lucky7tables", [] { Popups().OpenLucky7TablesPopup(true); }},
      {"private", [] { Popups().OpenPrivatePopup(true); }},
      {"fortunewheel", [] { Popups().OpenFortuneWheel(true); }},
      {"holdeminfo", [] { Popups().OpenHoldemInfoPopup(true); }},
      {"variationinfo", [] { Popups().OpenVariationInfoPopup(true); }},
      {"sitngoinfo", [] { Popups().OpenSitngoInfoPopup(true); }},
      {"lucky7info", [] { Popups().OpenLucky7InfoPopup(true); }},
      {"tentoaceinfo", [] { Popups().OpenTenToAceInfoPopup(true); }},
      {"omahainfo", [] { Popups().OpenOmahaInfoPopup(true); }},
      {"eventsinfo", [] { Popups().OpenEventsInfoPopup(true); }},
      {"handranking", [] { Popups().OpenTableInfoPopup(true); }},
      {"welcomebonus", [] { Popups().OpenWelcomeBonusPopup(true); }},
      {"onetimepromo", [] { Popups().OpenOneTimePromoBonusPopup(true); }},
      {"firstpurchase", [] { Popups().OpenFirstPurchasePopup(true); }},
      {"rate", [] { Popups().OpenRateOurGamePopup(true); }},
      {"watchanad", [] { Popups().OpenWatchAnAdPopup(true); }},
      {"vipcenter", [] { Popups().OpenVIPCenterPopup(true); }},
      {"vipupgrade", [] { Popups().OpenVIPUpgradePopup(true); }},
      {"levelup", [] { Popups().OpenLevelUpgradedPopup(true); }},
      {"leaderboard", [] { Popups().OpenLeaderboardPopup(true); }},
      {"gdpr", [] { Popups().OpenGDPRPopup(true); }},
      {"challenges", [] { Popups().OpenDailyChallengePopup(true); }},
      {"weeklybonus", [] { Popups().OpenWeeklyBonusPopup(true); }},
      {"holdemtutorial", [] { Popups().OpenHoldemTutorialPopup(true); }},
      {"inbox", [] { Popups().OpenInboxPopup(true); }},
      {"activitylog", [] { Popups().OpenActivityLogPopup(true); }},
      {"referfriend", [] { Popups().ReferFriendPopup(true); }},
      {"username", [] { Popups().OpenSetUsernamePopup(nullptr, true); }},
      {"profile", [] { Popups().OpenProfilePopup(Registry().player, true); }},
      {"invite",
       [] {
         Popups().OpenInviteFriendPopup(
             Envelope("inviteFriend", "{'uid':'bo','name':'Bo','game_id':1,'room':'7'}"), true);
       }},
      {"challengedone",
       [] {
         Popups().ChallengeCompletePopup(
             Envelope("challanges_notification", "{'title':'Win','reward':100}"), false);
       }},
  };
  for (const auto& [name, open] : menuPopups) places.push_back(Menu(name, open));
  return places;
}

RobustnessTest::RobustnessTest() {
  QFile file(QUELLMOOR_TESTS_DIR "/robustness/corpus.jsonl");
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no corpus");
  for (const QByteArray& line : file.readAll().split('\n')) {
    // A final line break leaves an empty piece after the split.
    if (line.isEmpty()) continue;
    const JsonValue entry = JsonValue::Parse(line);
    // Replies keep the order of the file within their group, which matters because RealReply and
    // Open take the first that fits.
    corpus[entry["scene"].Text()].push_back(entry["reply"]);
  }
  // A returning guest who has seen the tours, so that the menu opens no popup of its own.
  Stored().SetInt(MAINMENU_TUTORIAL_PREF, 4);
  Stored().SetInt(HOLDEM_TUTORIAL_PREF, 1);
  Configuration().SOCKET_URL = "https://server.test";
  for (const char* path :
       {"/games", "/levelRewards", "/packages", "/spinnroll_listing", "/all_gifts", "/all_chats",
        "/weekly_bonus", "/videoRewards", "/hints"}) {
    // An empty object answers each listing, so the client starts with no games, packages or gifts
    // from there.
    ServeListing(path, JsonValue::Object());
  }
}

RobustnessTest::~RobustnessTest() {
  TakeWarnings();  // the handlers' logged exceptions, which are allowed
  // Open changes the table type, and the next test should not inherit it.
  tableType = TableType::holdem;
}

// Any other value, or none, gives the short run.
bool RobustnessTest::IsFullRun() { return qEnvironmentVariable("QUELLMOOR_FUZZ") == "full"; }

// Returns the first successful reply to the event. For the place "private" that means looking
// through private, then holdem, then the whole corpus. An event that was never recorded still gets
// a success with an empty response, so a caller always has something to send.
JsonValue RobustnessTest::RealReply(const QString& event) const {
  // The place's own groups first, so that a table hears of its own kind of table.
  QStringList groups = GetParam().groups;
  // The place's own groups come up a second time here, which changes nothing: had they held a
  // match, the search would have ended already.
  for (const auto& [group, replies] : corpus) groups.append(group);
  for (const QString& group : groups) {
    const auto found = corpus.find(group);
    if (found == corpus.end()) continue;
    for (const JsonValue& reply : found->second) {
      if (reply["event"].Text() == event && reply["status"].Text() == "success") return reply;
    }
  }
  return JsonValue::Object(
      {{"event", event}, {"status", "success"}, {"response", JsonValue::Object()}});
}

// Joins the groups in the order the place names them. Unlike RealReply it throws on a group
// missing from the corpus, so a misspelt name shows up as a failure instead of quietly leaving
// replies out.
std::vector<JsonValue> RobustnessTest::RepliesFor(const Place& place) const {
  std::vector<JsonValue> replies;
  for (const QString& group : place.groups) {
    const auto found = corpus.find(group);
    if (found == corpus.end()) throw std::runtime_error("no corpus group " + group.toStdString());
    for (const JsonValue& reply : found->second) {
      // Replies to "version" are kept for the start scene alone.
      if (reply["event"].Text() != "version" || place.scene == START_SCENE)
        replies.push_back(reply);
    }
  }
  return replies;
}

// The payload goes in as the socket would bring it, already enciphered and wrapped, so it must
// come from something like ReplyMutator::Payload. The one step gives the client a frame to take it
// up.
void RobustnessTest::Deliver(const JsonValue& payload) {
  socket->events.push_back({SocketEvent::Type::Message, "rpc_ret", payload});
  Step();
}

// The time is the game's, not the clock's: 120 seconds are about 1,200 steps of a tenth, run as
// fast as they go. False means that the table was still busy when the time ran out.
bool RobustnessTest::Drain(double seconds) {
  for (double waited = 0; waited < seconds; waited += 0.1) {
    // Away from a table, or while a scene loads, there is no queue to wait for, so the wait ends
    // at once with true.
    const bool atTable = ActiveScene() == GAME_SCENE && !Engine::instance().IsLoadingScene();
    // An empty queue is not enough: the last reply may have been taken while the gate is still
    // shut behind it.
    if (!atTable || (Network().gameResponseQueue.empty() && Network().canReadResponses)) {
      return true;
    }
    Engine::instance().Step(0.1);
  }
  return false;
}

// A dialog that is already doomed can still be found among the canvas's children, so it is left
// out. The tests accept an open dialog as a proper end of play and do not call for another way on.
bool RobustnessTest::IsFinalDialogOpen() const {
  const Engine& engine = Engine::instance();
  for (const GeneralPopup* dialog : engine.Canvas()->findChildren<GeneralPopup*>()) {
    if (dialog->isVisible() && !engine.IsDoomed(dialog)) return true;
  }
  return false;
}

void RobustnessTest::Open(const Place& place) {
  // Cleared before the scene opens, so that the new table does not play replies meant for the
  // previous place.
  Network().gameResponseQueue.clear();
  tableType = place.table;
  Game().localPlayerPositionIndex = 0;
  if (place.scene == AUTHENTICATION_SCENE) {
    // The sign-in scene is reached by logging out, not by opening it directly.
    Game().LogoutPermanent();
    Step(3);
  } else if (place.scene == GAME_SCENE_ACTIVITY_LOG) {
    OpenScene(MAIN_MENU_SCENE);
    Popups().OpenActivityLogPopup(true);
    Step(2);
    // The replay is reached as a player would reach it, from the activity log, and this reply
    // brings the hand to show.
    Receive(RealReply("view_gameplay"));
    Step(3);
  } else {
    OpenScene(place.scene);
    Step();
  }
  if (place.scene == GAME_SCENE) {
    // Only the first successful "entergame" is played, to seat the player; the place's other
    // replies are left for the tests to send. A place without one stays at the table as the scene
    // opened it.
    for (const JsonValue& reply : RepliesFor(place)) {
      if (reply["event"].Text() == "entergame" && reply["status"].Text() == "success") {
        Receive(reply);
        break;
      }
    }
    // The popup opens over a table that has settled, or after 30 seconds of game time if it has
    // not.
    Drain(30);
  }
  if (place.popup) {
    // As a handler would: what the replies so far have left may make the opener throw.
    Guarded("opening the popup", place.popup);
    Step(3);
  }
  // Recorded last, once the popup has had its frames to appear, as IsAt measures against this
  // list.
  popupsAtOpen_ = screen.OpenPopups();
  // Requests made on the way here are dropped, so that a test answers only what its own input
  // brings about.
  TakeRequests();
}

// Popups added since Open do not count as leaving, but a lost one does: opened with A, the place
// still holds with A and B open, and no longer with B alone.
bool RobustnessTest::IsAt(const Place& place) const {
  if (ActiveScene() != place.scene || Engine::instance().IsLoadingScene()) return false;
  const QStringList open = screen.OpenPopups();
  for (const QString& popup : popupsAtOpen_) {
    if (!open.contains(popup)) return false;
  }
  return true;
}

}  // namespace quellmoor
