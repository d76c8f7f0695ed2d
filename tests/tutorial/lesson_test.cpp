#include "lobby/menu_test.h"
#include "platform/motion/stage_overlay.h"
#include "tutorial/tutorial_table_manager.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Lesson : public MenuTest {
 protected:
  Lesson() {
    Stored().SetInt(Constants::HOLDEM_TUTORIAL_PREF, 0);
    Configuration().holdemJSON =
        Json("[{'game_id':1,'max_seats':9,'timer_type':'fast','small_blind':50,'big_blind':100}]");
  }

  void OpenLesson() {
    OpenScene(Constants::GAME_SCENE_TUTORIAL);
    lesson = Tutorial_TableManager::instance;
    ASSERT_TRUE(lesson);
    TakeRequests();
  }
  QString Stage() const { return lesson ? lesson->tutorial->activeStageName() : "gone"; }
  /// Presses Next or the live action as soon as it shows, until the lesson reaches `stage`.
  void NextUntil(const QString& stage) {
    for (int i = 0; i < 60 && lesson && Stage() != stage; ++i) {
      Advance(2);
      if (lesson->nextBtn->isVisible()) {
        Tap("lessonNext");
      } else if (lesson->callBtn->isVisible() && lesson->callBtn->interactable()) {
        Tap("Click_Me_Call");
      } else if (lesson->checkBtn->isVisible() && lesson->checkBtn->interactable()) {
        Tap("Click_Me_Check");
      }
    }
    ASSERT_EQ(Stage(), stage);
  }

  QPointer<Tutorial_TableManager> lesson;
};

TEST_F(Lesson, TheOfferSaysWhatItsButtonsDo) {
  OpenMenu();
  Tap("holdem");
  EXPECT_THAT(screen.OpenPopups(), Contains("Extras/Title_Popup_Holdem_Tutorial"));
  Tap("no");
  Step(2);
  EXPECT_EQ(ActiveScene(), Constants::GAME_SCENE_TUTORIAL);
  EXPECT_EQ(Stored().GetInt(Constants::HOLDEM_TUTORIAL_PREF), 0);  // quitting now offers it again

  OpenMenu();
  Tap("holdem");
  Tap("yes");
  EXPECT_EQ(Stored().GetInt(Constants::HOLDEM_TUTORIAL_PREF), 1);
  EXPECT_THAT(screen.OpenPopups(), Contains("_GameTypes/Holdem_SelectCoins_Popup"));
  Tap("close");
  Tap("holdem");
  EXPECT_THAT(screen.OpenPopups(), Contains("_GameTypes/Holdem_SelectCoins_Popup"));
}

TEST_F(Lesson, ThePlayerActsOnlyWhereAskedAndTheBoardMakesTheLitCardsWin) {
  LocalPlayer().coins = "12000";
  OpenLesson();
  NextUntil("letscall");
  Advance(2);
  EXPECT_FALSE(lesson->nextBtn->isVisible());
  EXPECT_FALSE(lesson->foldBtn->interactable());
  Tap("Click_Me_Call");
  EXPECT_EQ(Stage(), "letscall");  // the call acts half a second after the press
  Advance(0.2);
  EXPECT_EQ(Stage(), "preflop");

  NextUntil("checklocalturn");
  Advance(2);
  Tap("Click_Me_Check");
  EXPECT_EQ(Stage(), "flopchecks");
  NextUntil("openraise");
  Advance(2);
  Tap("Click_Me_Call");
  EXPECT_EQ(Stage(), "openraise");
  Advance(1.1);
  EXPECT_EQ(Stage(), "river");
  EXPECT_EQ(lesson->potGO->Markup(), "$180");

  // The all-in is shown, not chosen: Next stays away until the slider has run twice.
  NextUntil("allin");
  Advance(6);
  EXPECT_FALSE(lesson->nextBtn->isVisible());
  Advance(1);
  EXPECT_EQ(Stage(), "opponentallin");

  NextUntil("showdown");
  std::vector<int> lit;
  for (CardUI* card : lesson->communityCards) {
    if (card->glowing()) lit.push_back(card->cardNumber());
  }
  for (CardUI* card : lesson->players[2]->localCardsList) {
    if (card->glowing()) lit.push_back(card->cardNumber());
  }
  // The nine, four and two of clubs on the board and the jack and king of clubs in hand.
  EXPECT_EQ(lit, (std::vector<int>{41, 36, 34, 43, 45}));
  EXPECT_EQ(LocalPlayer().coins, "12000") << "the lesson's stacks are not the player's";

  NextUntil("ready");
  EXPECT_THAT(TakeRequests(), IsEmpty());
  Advance(1);
  Tap("lessonNext");
  Step(3);
  EXPECT_EQ(ActiveScene(), Constants::MAIN_MENU_SCENE);
  EXPECT_EQ(Stored().GetInt(Constants::HOLDEM_TUTORIAL_PREF), 1);
}

// A check pressed while the bubble still types moves the lesson on before the text ends; that
// text must not then offer Next while the robots are still betting.
TEST_F(Lesson, AnEarlyActionLetsNoNextRunAheadOfTheRobots) {
  OpenLesson();
  NextUntil("checklocalturn");
  Step(2);
  screen.Tap("Click_Me_Check");
  ASSERT_EQ(Stage(), "flopchecks");
  for (int tenth = 0; tenth < 40; ++tenth) {
    Advance(0.1);
    ASSERT_FALSE(lesson->nextBtn->isVisible()) << tenth << " tenths into the robots' checks";
  }
  NextUntil("turn");
}

// Next, Call or Check, whichever is live, tapped twice in one frame every half second: no tap may
// pass over a stage, and none may leave one before its text, its win and its pot are all shown.
TEST_F(Lesson, TappingAsFastAsOneLikesShowsEveryStageWhole) {
  OpenLesson();
  QStringList stages;
  std::map<QString, QString> says;
  for (const quellmoor::Stage* stage : lesson->tutorial->stages) {
    stages << stage->name;
    for (const Cue* cue : stage->cues) {
      if (cue->calls == "UpdateText") {
        says[stage->name] = GetLocalisedString(cue->args[0].toString());
      }
    }
  }
  const QStringList actedOn{"letscall", "checklocalturn", "openraise"};

  QStringList seen{Stage()};
  std::map<QString, QString> shownLast;
  bool wonWhole = false;
  auto note = [&] {
    if (Stage() != seen.back()) seen << Stage();
  };
  auto look = [&] {
    if (!lesson) return;
    shownLast[Stage()] = lesson->popupText->Markup();
    if (Stage() == "win") {
      const PlayerController& me = *lesson->players[2];
      wonWhole = lesson->potGO->Markup() == "$300" && me.winnerGO[0]->isVisible() &&
                 WorldPosition(lesson->potGO) == WorldPosition(me.playerChipsText);
    }
  };
  for (int tick = 0; tick < 200 && lesson; ++tick) {
    for (int frame = 0; frame < 30 && lesson; ++frame) {
      Step();
      note();
      look();
    }
    if (!lesson) break;
    for (ui::Button* button :
         {lesson->nextBtn.get(), lesson->callBtn.get(), lesson->checkBtn.get()}) {
      if (!button->isVisible() || !button->interactable()) continue;
      const QPointF centre = button->mapToScene({button->width() / 2, button->height() / 2});
      screen.TapAt(centre);
      note();
      screen.TapAt(centre);
      note();
      break;
    }
  }
  Step(3);
  EXPECT_EQ(ActiveScene(), Constants::MAIN_MENU_SCENE);
  EXPECT_EQ(seen, stages + QStringList{"gone"});
  for (const auto& [stage, text] : says) {
    if (!actedOn.contains(stage)) {
      EXPECT_EQ(shownLast[stage], text) << "when leaving " << stage.toStdString();
    }
  }
  EXPECT_TRUE(wonWhole) << "the win was left before the pot reached the player";
}

// In the robots' first round the big blind's marker stands, while its clock runs, where the named
// seat's robot marker stands beside that seat; its check then puts it back in its own spot.
TEST_F(Lesson, TheBigBlindsMarkerTakesTheNamedSeatsSpotUntilItChecks) {
  OpenLesson();
  lesson->InstantiateNonLocalPlayer();
  lesson->UpdateSmallBlindAndBigBlind();
  Advance(1.1);
  const PlayerController& small = *lesson->players[0];
  const PlayerController& big = *lesson->players[1];
  auto offset = [](const PlayerController& seat) {
    return WorldPosition(seat.potHandler) - WorldPosition(&seat);
  };
  const QPointF named = LocalPosition(small.potPositions[3]);
  const QPointF own = LocalPosition(big.potPositions[3]);
  ASSERT_NE(named, own);
  ASSERT_EQ(offset(big), own);

  lesson->CallNonLocalPlayer(0);
  Advance(2.6);
  EXPECT_EQ(big.potHandler->potStates, PotHandler::PotStates::big_blind);
  EXPECT_EQ(offset(big), named);
  Advance(1);
  EXPECT_EQ(big.potHandler->potStates, PotHandler::PotStates::check);
  EXPECT_EQ(offset(big), own);
}

// Whatever seat the stage names, the all-in of the script is the small-blind robot's.
TEST_F(Lesson, TheScriptedAllInIsTheSmallBlindRobots) {
  OpenLesson();
  lesson->AllIn(1);
  Advance(1.1);
  EXPECT_EQ(lesson->players[0]->potHandler->potStates, PotHandler::PotStates::all_in);
  EXPECT_NE(lesson->players[1]->potHandler->potStates, PotHandler::PotStates::all_in);
}

TEST_F(Lesson, ThePotStaysAtSixtyOnTheTurnAndSkippingLeavesForGood) {
  OpenLesson();
  NextUntil("turn");
  EXPECT_EQ(lesson->potGO->Markup(), "$60");
  Tap("lessonSkip");
  Step(3);
  EXPECT_EQ(ActiveScene(), Constants::MAIN_MENU_SCENE);
  EXPECT_EQ(Stored().GetInt(Constants::HOLDEM_TUTORIAL_PREF), 1);
}

}  // namespace
}  // namespace quellmoor
