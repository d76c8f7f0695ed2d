/*
 * Sends events and replies through the fixture's socket and checks what the player sees, what is
 * stored and which scene follows. The tests push replies with Reply or Refuse, move time with Step
 * and Advance, then read the resulting requests, warnings, popups and texts. In the connection
 * tests the order of drop, elapsed time and restored network matters, since recovery is timed.
 */
#include "support/game_test.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using NetworkTest = GameTest;

constexpr auto kNoConnection = "Extras/NoConnection";

// Lives at file scope because a Qt message handler is a plain function pointer and can't capture a
// local list.
QStringList debugLines;

void NoteDebugLine(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // The socket log is expected at critical level, so other levels are dropped here.
  if (type == QtCriticalMsg) debugLines << message;
}

TEST_F(NetworkTest, PayloadIsLeftOutOnlyWhenThereIsNone) {
  // An omitted payload goes out as an empty object, while an explicit {} drops the data key
  // altogether.
  Network().EmitData("fold");
  Network().EmitData("reconnect", {});
  EXPECT_THAT(TakeRequests(),
              ElementsAre(Json("{'event':'fold','data':{}}"), Json("{'event':'reconnect'}")));
}

TEST_F(NetworkTest, DebugLogShowsNeitherTheSecretsNorAReceipt) {
  Game().settings.isDebugOn = true;
  // The handler is process-wide, so the previous one goes back before the expectations run.
  const QtMessageHandler previous = qInstallMessageHandler(NoteDebugLine);
  Network().EmitData("purchase_package",
                     Json("{'packagename':'pack_1','orderId':{'Payload':'signed-receipt'}}"));
  Reply("purchase_package", "{'orderId':{'Payload':'signed-receipt'},'mainchips':'5'}");
  qInstallMessageHandler(previous);
  Game().settings.isDebugOn = false;

  const QString log = debugLines.join('\n');
  EXPECT_TRUE(log.contains(R"([SOCKET-I] {"event":"purchase_package","data":{"packagename")"));
  EXPECT_TRUE(log.contains(R"("mainchips":"5")"));
  for (const QByteArray& secret :
       {QByteArray("signed-receipt"), Game().settings.encKey, Game().settings.encIv}) {
    EXPECT_FALSE(log.contains(QString::fromLatin1(secret))) << secret.toStdString();
  }
}

TEST_F(NetworkTest, ThrowingSubscriberCostsTheLaterOnesThatReplyOnly) {
  QStringList seen;
  // The throw keeps "bad" from the second subscriber, yet both still get "good", and the failure
  // leaves one warning.
  const Subscription first = Game().OnSocketResponse.Subscribe([&](const ReplyEnvelope& reply) {
    seen << "first " + reply.event;
    if (reply.event == "bad") throw std::runtime_error("bad");
  });
  const Subscription second = Game().OnSocketResponse.Subscribe(
      [&](const ReplyEnvelope& reply) { seen << "second " + reply.event; });
  Reply("bad");
  Reply("good");
  EXPECT_THAT(seen, ElementsAre("first bad", "first good", "second good"));
  EXPECT_THAT(TakeWarnings(), SizeIs(1));
}

TEST_F(NetworkTest, VersionPushReachesNoScreen) {
  // Fails the test if either version reply is forwarded to subscribers.
  const Subscription listener = Game().OnSocketResponse.Subscribe([](auto) { ADD_FAILURE(); });
  Refuse("version", "versionMismatch");
  EXPECT_THAT(screen.Texts(), Contains("Update available"));
  EXPECT_FALSE(Game().isServerInMaintenance);
  Reply("version");
  EXPECT_THAT(screen.Texts(), Contains("Under maintenance"));
  EXPECT_TRUE(Game().isServerInMaintenance);
}

TEST_F(NetworkTest, RecoveryWaitsForTheNetworkAndRunsOnce) {
  // With no pages the probe can't be answered, so ten seconds after the drop there is just the
  // popup and no new scene.
  http->pages.clear();
  Advance(4);
  socket->Close();
  Advance(10);
  EXPECT_THAT(screen.OpenPopups(), ElementsAre(kNoConnection));
  EXPECT_EQ(ActiveScene(), "");

  http->pages["/probe"] = "ok";
  Advance(3);
  EXPECT_EQ(ActiveScene(), Constants::AUTHENTICATION_SCENE);
  // The reference lets the test notice a second recovery, which would replace this scene and
  // destroy it.
  const Ref<QQuickItem> signIn = Engine::instance().Scene();
  Advance(10);
  EXPECT_TRUE(IsAlive(signIn));
}

TEST_F(NetworkTest, RetryRestartsAtOnceAndTheRecoveryGoesOn) {
  socket->Close();
  Step(2);
  // Retry loads the start scene at once but leaves the popup and the running recovery alone, which
  // reaches sign-in about two seconds later.
  screen.Tap("retry");
  Step(2);
  EXPECT_EQ(ActiveScene(), Constants::START_SCENE);
  EXPECT_THAT(screen.OpenPopups(), Contains(kNoConnection));
  Advance(2.1);
  EXPECT_EQ(ActiveScene(), Constants::AUTHENTICATION_SCENE);
}

TEST_F(NetworkTest, LogoutIsNoDropAndLeavesNothingForTheNextAccount) {
  // Leftovers of the old account: a stored login, a queued reply and a leaderboard row.
  Stored().SetInt(Constants::IS_LOGGED_IN_WITH, 0);
  Network().gameResponseQueue.emplace_back();
  Registry().leaderboard_coins.emplace_back();
  Game().LogoutPermanent();
  Advance(5);
  EXPECT_THAT(screen.OpenPopups(), IsEmpty());
  EXPECT_FALSE(socket->open);
  EXPECT_TRUE(Network().gameResponseQueue.empty());
  EXPECT_THAT(Registry().leaderboard_coins, IsEmpty());
  EXPECT_NO_THROW(screen.Tap("guest"));
}

TEST_F(NetworkTest, DebugKeysAreDeadWhileTyping) {
  QQuickItem* field = Load("InputField { objectName: 'chat' }");
  // The text contains a space, the very key that drops the connection below once the field is
  // hidden.
  screen.Type("chat", "k r");
  Step();
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_TRUE(socket->open);

  field->setVisible(false);
  screen.PressKey("Space");
  Step(2);
  EXPECT_THAT(screen.OpenPopups(), Contains(kNoConnection));
}

TEST_F(NetworkTest, EveryErrorCodeShowsItsMessage) {
  Configuration().levelReqForSitngo = 5;
  const auto text = GetLocalisedString;
  // Known codes show a readable text, and an unknown one is shown literally, markup included. The
  // last two entries show nothing.
  const std::map<QString, QStringList> cases{
      {"invalidUsername", {text("invalid_username")}},
      {"alreadyRoom", {text("already_in_room")}},
      {"lowChips", {text("insufficient_chips")}},
      {"versionMismatch", {text("version_mismatch")}},
      {"alreadyTaken", {text("alreadyTaken_username")}},
      {"maxLimitExceed", {text("daily_limit")}},
      {"lowGems", {text("insufficient_gems")}},
      {"tableNotFound", {text("table_not_found")}},
      {"existOrder", {text("order_already_exist")}},
      {"BonusTime", {text("please_wait")}},
      {"minimumLevelRequired", {"Minimum level 5 required"}},
      {"<size=99>LOWCHIPS", {"<size=99>LOWCHIPS"}},
      {"allChallangesNotCollected", {}},
      {"", {}},
  };
  for (const auto& [code, shown] : cases) {
    Network().DisplayErrors(ReplyEnvelope(JsonValue::Object({{"message", code}})));
    EXPECT_EQ(screen.Texts(), shown) << code.toStdString();
    // Clears the message so that the next comparison sees its own text alone.
    Popups().DisablePopup(true);
  }
}

TEST_F(NetworkTest, CodesThatEndTheSignInSayWhyOnTheNextScreen) {
  for (const auto& [code, shown, signedOut] :
       {std::tuple("UserBlocked", "account_blocked_title", false),
        std::tuple("AnotherLogin", "another_login_title", true),
        std::tuple("SocketChange", "another_login_title", true),
        std::tuple("noRoomFound", "room_not_found", true)}) {
    DestroyChildren(Game().popupParent);
    Stored().SetInt(Constants::IS_LOGGED_IN_WITH, 0);
    // The loading popup is up beforehand, so its text must be gone from the next screen.
    Game().LoadingPopupState(true, true);
    Network().DisplayErrors(ReplyEnvelope(JsonValue::Object({{"message", code}})));
    Advance(1);
    EXPECT_THAT(screen.Texts(), Contains(GetLocalisedString(shown))) << code;
    EXPECT_THAT(screen.Texts(), Not(Contains(GetLocalisedString("loading")))) << code;
    // A blocked user keeps the stored login; the other three codes erase it.
    EXPECT_EQ(Stored().HasKey(Constants::IS_LOGGED_IN_WITH), !signedOut) << code;
  }
}

}  // namespace
}  // namespace quellmoor
