#include "core/popups/general_popup.h"
#include "support/game_test.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using PopupsTest = GameTest;

constexpr auto kDialog = "Extras/Title_Popup_General";
constexpr auto kMessage = "Extras/GeneralMessage_Prefab";

TEST_F(PopupsTest, MessageIsLiteralAndVanishesAfterTwoSeconds) {
  Popups().OpenGeneralMessage("<size=90>hello");
  Advance(1.9);
  EXPECT_THAT(screen.Texts(), ElementsAre("<size=90>hello"));
  Advance(0.2);
  EXPECT_THAT(screen.OpenPopups(), IsEmpty());
}

TEST_F(PopupsTest, ReplacingDestroysTrackedPopupsButNotTheDialog) {
  Popups().OpenGeneralPopup(PopupType::Maintenance, true);
  Popups().OpenGeneralMessage("rising");
  EXPECT_THAT(screen.OpenPopups(), ElementsAre(kDialog, kMessage));
  Popups().DisablePopup(true);
  EXPECT_THAT(screen.OpenPopups(), ElementsAre(kDialog));
}

TEST_F(PopupsTest, MissingTemplateGivesNothing) {
  EXPECT_EQ(Popups().LoadPanel("No/Such", true), nullptr);
  EXPECT_THAT(TakeWarnings(),
              ElementsAre(testing::ResultOf(
                  [](const QString& line) { return line.contains("No/Such"); }, true)));
}

TEST_F(PopupsTest, EachDialogsButtonDoesItsOwnThing) {
  const auto press = [this](PopupType type) {
    DestroyChildren(Game().popupParent);
    device->openedUrls.clear();
    Popups().OpenGeneralPopup(type, true);
    Advance(0.4);
    screen.Tap("button");
    Advance(0.4);
    return screen.OpenPopups().contains(kDialog);
  };
  EXPECT_FALSE(press(PopupType::KickedOut));
  EXPECT_TRUE(press(PopupType::Maintenance));
  EXPECT_THAT(device->openedUrls, IsEmpty());
  EXPECT_TRUE(press(PopupType::UpdateApp));
  EXPECT_THAT(device->openedUrls, ElementsAre(Game().settings.appUrl));

  LocalPlayer().uid = "a+b &c";
  EXPECT_TRUE(press(PopupType::Blocked));
  EXPECT_THAT(device->openedUrls,
              ElementsAre("mailto:support@quellmoor.example?subject=Account%20Unblock%20Request%20-"
                          "%20Device%20ID%20%3A%20" +
                          device->UniqueId() + "%20Player%20ID%20%3A%20a%2Bb%20%26c&body="));
  EXPECT_THAT(audio->played, Contains("click"));
}

TEST_F(PopupsTest, ShrinkingDialogIsNeverDrawnMirroredOrFlat) {
  Popups().OpenGeneralPopup(PopupType::KickedOut, true);
  auto* dialog = qobject_cast<GeneralPopup*>(Game().popupParent->childItems().constLast());
  ASSERT_NE(dialog, nullptr);
  const Ref<QQuickItem> panel = dialog->popupTransform.get();
  Advance(0.4);
  screen.Tap("button");
  double smallest = 1;
  for (int frame = 0; frame < 20 && IsAlive(panel); ++frame) {
    smallest = std::min(smallest, panel->scale());
    EXPECT_FALSE(panel->isVisible() && panel->scale() < 0.02) << panel->scale();
    Step();
  }
  EXPECT_LT(smallest, 0);  // the spring does swing past 0
  EXPECT_THAT(screen.OpenPopups(), IsEmpty());
}

TEST(MenuPopup, FollowsTheDrawTheTimeAndWhatThePlayerHasDone) {
  using enum MenuPopup;
  const struct {
    double draw, seconds;
    bool firstPurchase, rated;
    MenuPopupChoice expected;
  } cases[] = {
      {0.49, 500, true, false, {FirstPurchase, true}}, {0.5, 500, true, false, {Sale, true}},
      {0.7, 500, true, false, {WatchAnAd, true}},      {0.79, 100, false, false, {Sale, true}},
      {0.8, 100, false, false, {WatchAnAd, true}},     {0.29, 101, false, false, {WatchAnAd, true}},
      {0.3, 101, false, false, {Sale, false}},         {0.8, 101, false, false, {Rating, false}},
      {0.9, 101, false, true, {Sale, false}},          {1, 101, false, false, {None, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseMenuPopup(c.draw, c.seconds, c.firstPurchase, c.rated), c.expected) << c.draw;
  }
}

}  // namespace
}  // namespace quellmoor
