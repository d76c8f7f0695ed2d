#include "support/game_test.h"

namespace quellmoor {
namespace {

using SandboxTest = GameTest;

struct ProductionTest : GameTest {
  ProductionTest() : GameTest(ServerType::PROD) {}
};

TEST_F(SandboxTest, PurchaseStaysPendingAcrossARestartUntilItIsConfirmed) {
  const Pending<PurchaseOutcome> outcome = Services().purchasing->Purchase("pack_1");
  screen.Tap("sandboxBuy");
  const StorePurchase bought = outcome.await_resume().purchase.value();

  // Building the services anew on the same folder plays the part of a restart, so the receipt has
  // to come from disk.
  Services().UseSandboxes(dataFolder.path(), {});
  ASSERT_EQ(Services().purchasing->PendingPurchases().size(), 1);
  EXPECT_EQ(Services().purchasing->PendingPurchases()[0].receipt, bought.receipt);
  Services().purchasing->Confirm(bought.transactionId);
  EXPECT_TRUE(Services().purchasing->PendingPurchases().empty());
}

TEST_F(SandboxTest, EachControlGivesItsAnswerAndTheSheetCloses) {
  for (const auto& [control, expected] :
       std::map<QString, VideoResult>{{"sandboxFinish", VideoResult::Finished},
                                      {"sandboxSkip", VideoResult::Skipped},
                                      {"sandboxFail", VideoResult::Failed}}) {
    const Pending<VideoResult> result = Services().advertising->Show("rewardedVideo");
    screen.Tap(control);
    EXPECT_EQ(result.await_resume(), expected) << control.toStdString();
  }
  for (const auto& [control, failure] : std::map<QString, QString>{
           {"sandboxCancel", "UserCancelled"}, {"sandboxFail", "PaymentDeclined"}}) {
    const Pending<PurchaseOutcome> outcome = Services().purchasing->Purchase("pack_1");
    screen.Tap(control);
    EXPECT_EQ(outcome.await_resume().failure, failure);
    EXPECT_FALSE(outcome.await_resume().purchase);
  }
  const Pending<std::optional<QString>> cancelled = Services().facebook->LogIn({});
  screen.Tap("sandboxCancel");
  EXPECT_FALSE(cancelled.await_resume());
  const Pending<AppleAccount> account = Services().apple->LogIn();
  screen.Tap("sandboxSignIn");
  EXPECT_FALSE(account.await_resume().userId.isEmpty());

  Step();
  EXPECT_THAT(screen.Texts(), testing::IsEmpty());
  // The cancelled and the declined purchase must leave nothing to confirm.
  EXPECT_TRUE(Services().purchasing->PendingPurchases().empty());
}

TEST_F(ProductionTest, StandInsGrantNothingAndShowNothing) {
  Services().advertising->Initialise("game", true);
  EXPECT_FALSE(Services().advertising->IsReady("rewardedVideo"));
  // No control is tapped, so the answer has to be there at once.
  EXPECT_EQ(Services().advertising->Show("rewardedVideo").await_resume(), VideoResult::Failed);
  EXPECT_FALSE(Services().purchasing->Purchase("pack_1").await_resume().purchase);
  EXPECT_FALSE(Services().facebook->LogIn({}).await_resume());
  EXPECT_THAT(screen.Texts(), testing::IsEmpty());
}

TEST_F(ProductionTest, RepliesAreReportedAndDebugKeysAreDead) {
  QStringList reports;
  Services().ReportTo([&](const QString& line) { reports << line; });
  // The event name gets the prefix af_ and an underscore for the blank.
  Reply("two words");
  EXPECT_THAT(reports, testing::ElementsAre("[attribution] event af_two_words"));

  screen.PressKey("K");
  Step();
  EXPECT_THAT(TakeRequests(), testing::IsEmpty());
  // The reporter holds a reference to the local list, so it is taken out before the list goes.
  Services().ReportTo({});
}

TEST(StoredSettings, AreOnDiskAfterEachChangeAndTheDeviceIdOutlivesAWipe) {
  const QTemporaryDir folder, copy;
  const QString id = Device(folder.path()).UniqueId();
  SettingsStore store(folder.path());
  store.SetString("Name", "a, \"b\" = é");
  // The file is copied while the store is still open, so the value must have been written by the
  // setter, not on closing. Comma, quotes and equals sign can have a meaning in an INI file and
  // must come back unchanged.
  QFile::copy(folder.filePath("settings.ini"), copy.filePath("settings.ini"));
  EXPECT_EQ(SettingsStore(copy.path()).GetString("Name"), "a, \"b\" = é");

  store.DeleteAll();
  EXPECT_EQ(store.GetInt("Name", -1), -1);
  EXPECT_EQ(Device(folder.path()).UniqueId(), id);
  // The copied folder holds settings.ini alone, so a different id there shows that the id is kept
  // elsewhere, which is how it outlives DeleteAll.
  EXPECT_NE(Device(copy.path()).UniqueId(), id);
}

TEST(Audio, RealPlayerDecodesAndLoopsAClip) {
  const auto player = MakeAudioPlayer();
  const auto source = player->CreateSource({.path = "Sounds/click", .pitch = 2, .loop = true});
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_THROW(player->CreateSource({"Sounds/missing"}), std::runtime_error);
}

}  // namespace
}  // namespace quellmoor
