/*
 * Checks the guided tour of the main menu and, apart from it, the typewriter that types text out.
 * The tour's tests tap through the stages up to "clickdailylogin", which has no Continue and moves
 * on when the bonus popup closes or a claim arrives. Finishing or skipping stores step 4 and
 * leaves no stage active. The typewriter's test steps frame by frame and keeps each text shown.
 */
#include "lobby/menu_test.h"
#include "platform/motion/stage_overlay.h"
#include "tutorial/typewriter.h"

namespace quellmoor {
namespace {

using testing::Contains;

/// A player at the last step of the first visit, on the main menu that starts the tour.
class Tour : public MenuTest {
 protected:
  // The step has to be stored before the menu opens, since opening the menu is what starts the
  // tour.
  Tour() {
    Stored().SetInt(Constants::MAINMENU_TUTORIAL_PREF, 3);
    OpenMenu();
    Advance(1.6);
  }

  QString Stage() const { return FindInScene<StageOverlay>()->activeStageName(); }
  // Searches the printed JSON as plain text, so it relies on Print() putting no space after the
  // colon.
  bool Shows(const char* name) const {
    return screen.Read(name).Print().contains("\"visible\":true");
  }
  void Continue() {
    Advance(2);  // the text is typed
    Tap("tourContinue");
  }
};

TEST_F(Tour, TheDealerGreetsByNameAndTheDailyLoginStageWaitsForTheBonus) {
  ASSERT_TRUE(Game().isTutorialOnMainMenu);
  Advance(2);
  EXPECT_THAT(screen.Texts(),
              Contains("Hi Ada,\nI'm your dealer. Let me show you around before you take a seat."));
  for (int stage = 0; stage < 5; ++stage) Continue();
  ASSERT_EQ(Stage(), "clickdailylogin");
  Advance(2);
  EXPECT_FALSE(Shows("tourContinue"));

  // Today's bonus already taken: closing the popup moves on all the same.
  Tap("weeklybonus");
  Tap("close");
  EXPECT_EQ(Stage(), "finish");
  Continue();
  EXPECT_FALSE(Game().isTutorialOnMainMenu);
  EXPECT_EQ(Constants::Get_MainMenu_Index(), 4);
  EXPECT_EQ(Stage(), "");
}

TEST_F(Tour, AClaimMovesTheTourOnAndASkipEndsItAtAnyStage) {
  for (int stage = 0; stage < 5; ++stage) Continue();
  // No popup was opened here: the reply alone moves the stage on.
  Reply("collect_bonus", "{'rewards':{'id':1,'chips':'10000'}}");
  EXPECT_EQ(Stage(), "finish");

  Tap("tourSkip");
  EXPECT_FALSE(Game().isTutorialOnMainMenu);
  EXPECT_EQ(Constants::Get_MainMenu_Index(), 4);
  EXPECT_FALSE(Shows("tourSkip"));

  // Outside the tour a claim changes nothing.
  Reply("collect_bonus", "{'rewards':{'id':1,'chips':'10000'}}");
  EXPECT_EQ(Stage(), "");
}

using Typing = GameTest;

TEST_F(Typing, TakesOneIntervalMoreThanTheTextAndNeverShowsHalfASignOrTag) {
  auto* label = qobject_cast<ui::Label*>(Load("Label { width: 800 }"));
  ASSERT_TRUE(label);
  const QString text = "A<color=#ff0000>\U0001F0A1</color> and more letters";  // 34 units
  double finished = -1;
  double elapsed = 0;
  QStringList shown;
  Typewriter::TypeTextCO(*label, text, label, 0.01, [&] { finished = elapsed; });
  // The clock moves before the frame, so a callback run within Step() records the time of its own
  // frame. If it never comes, the loop ends at 2 seconds and `finished` stays -1, which fails the
  // checks below.
  while (finished < 0 && elapsed < 2) {
    elapsed += kFrame;
    Step();
    shown << label->Markup();
  }
  EXPECT_EQ(Typewriter::currentText, text);
  // size() counts tags and both halves of the card sign: 1 + 15 + 2 + 8 + 17 = 43, so the end is
  // due after 44 intervals, at 0.44 s. It can fall only on a frame, hence up to one frame of
  // lateness; 1e-9 forgives the rounding of the summed frames.
  EXPECT_GE(finished, (text.size() + 1) * 0.01 - 1e-9);
  EXPECT_LT(finished, (text.size() + 1) * 0.01 + kFrame);
  for (const QString& prefix : shown) {
    // A text that ends in a high surrogate shows half of the card sign; unequal counts of angle
    // brackets mean a tag cut open.
    EXPECT_FALSE(!prefix.isEmpty() && prefix.back().isHighSurrogate()) << prefix.toStdString();
    EXPECT_EQ(prefix.count('<'), prefix.count('>')) << prefix.toStdString();
  }
}

}  // namespace
}  // namespace quellmoor
