/*
 * Feeds the table prompts from the server for the local player and checks the buttons, slider and
 * requests that follow. A test queues a reply, lets the table play it, acts on the panel and then
 * takes the requests sent since the last take. Requests left untaken would turn up in a later
 * comparison, which is why the fixture drops those from sitting down.
 */
#include "table_test.h"

namespace quellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The local player's turn at seat 4, with a big blind of 100 and 5,000 chips at the table.
class Prompt : public TableTest {
 protected:
  Prompt() {
    SitInAHand();
    TakeRequests();
  }

  void Turn(const QString& prompt) {
    Reply("moveturn", "{'uid':'me','countdown':10,'prompt':" + prompt + "}");
    Settle();
  }

  void Tap(const QString& name) {
    screen.Tap(name);
    Step();
  }

  ui::Slider& Slider() { return *Table().elements->raiseSlider; }
  TableManager& T() { return Table(); }

  // The order is fold, check, call, raise, all-in, and the lists that the tests compare with
  // depend on it.
  std::vector<bool> Shown() {
    std::vector<bool> shown;
    for (const QQuickItem* button :
         {T().foldButton, T().checkButton, T().callButton, T().raiseButton, T().all_inButton}) {
      shown.push_back(button->isVisible());
    }
    return shown;
  }
};

TEST_F(Prompt, ARaiseIsCountedInBigBlinds) {
  Turn("{'fold':true,'check':true,'raise':'0,200,5000','all_in':'5000'}");
  EXPECT_TRUE(T().playPanel->isVisible());
  EXPECT_FALSE(T().nonplayPanel->isVisible());
  EXPECT_THAT(Shown(), ElementsAre(true, true, false, true, false));
  EXPECT_EQ(T().turnHintText->Text(), "Check or bet");
  // The maximum of 5000 makes 5000 / 100 = 50 steps, and the all_in key adds one more on top. The
  // slider starts at the minimum, 200 / 100 = step 2.
  EXPECT_EQ(Slider().maxValue(), 51);
  EXPECT_EQ(Slider().value(), 2);
  EXPECT_EQ(T().raiseButton->label->Markup(), "Bet <size=25>$200");
  EXPECT_EQ(T().elements->raiseMaxText->Text(), "$5K");

  Turn("{'fold':true,'check':true,'raise':'0,200,5000'}");
  EXPECT_EQ(Slider().maxValue(), 50);
}

// A step is worth its number times the big blind, lifted to the prompt's minimum when it falls
// short. With a minimum of 250, step 2 means 200 and is sent as 250, while step 3 goes out as 300.
// A minimum of 50 needs no lifting, because step 1 is already 100.
TEST_F(Prompt, TheSliderNeverLeavesTheRangeOfThePrompt) {
  const struct {
    const char* raise;
    double step;
    const char* sent;
  } cases[] = {
      {"0,250,5000", 1, "250"},  // a minimum between two big blinds
      {"0,250,5000", 2, "250"}, {"0,250,5000", 3, "300"},
      {"0,250,480", 4, "400"},  {"0,150,150", 1, "150"},  // a maximum below the next step
      {"0,50,1000", 1, "100"},                            // a minimum below the big blind
  };
  for (const auto& [raise, step, sent] : cases) {
    Turn(QString("{'fold':true,'call':'100','raise':'%1'}").arg(raise));
    screen.Slide("raiseSlider", step);
    Step();
    Tap("raiseButton");
    EXPECT_THAT(TakeRequests(),
                ElementsAre(Json(QString("{'event':'raise','data':{'raise':'%1'}}").arg(sent))))
        << raise << ' ' << step;
  }
}

TEST_F(Prompt, AStepBelowTheLeastJumpsToItAndStepZeroSendsNothing) {
  Turn("{'fold':true,'check':true,'raise':'0,200,5000','all_in':'5000'}");
  screen.Slide("raiseSlider", 1);
  Step();
  EXPECT_EQ(Slider().value(), 2);
  EXPECT_EQ(T().elements->raiseSliderText->Text(), "$200");
  EXPECT_TRUE(T().elements->raiseTextOnPanel->isVisible());

  screen.Slide("raiseSlider", 0);
  Step();
  EXPECT_EQ(Slider().value(), 0);
  // The handler is called directly, so the check covers its own refusal and does not depend on the
  // button being tappable at step 0.
  T().networkController->Click_Me_Raise();
  EXPECT_THAT(TakeRequests(), IsEmpty());

  // At the top step the slider means all-in, for the amount it showed last.
  screen.Slide("raiseSlider", 7);
  Step();
  screen.Slide("raiseSlider", 51);
  Step();
  EXPECT_EQ(T().elements->raiseSliderText->Text(), "All In");
  EXPECT_EQ(T().elements->raiseTextOnPanelText->Text(), "All In");
  EXPECT_TRUE(T().elements->allInParticleGO->isVisible());
  Tap("raiseButton");
  // Step 7 stood for 7 x 100 = 700 before the slider went to the top, hence 700 and not 5000.
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'all_in','data':{'raise':'700'}}")));
  EXPECT_FALSE(T().elements->raisePanel->isVisible());
  EXPECT_FALSE(T().foldButton->interactable());
}

TEST_F(Prompt, ACallWithoutRaiseShowsTheAmountAndOnlyAllInOffersIt) {
  Turn("{'fold':true,'call':'300'}");
  EXPECT_EQ(T().turnHintText->Text(), "Call for $300");
  EXPECT_EQ(T().callButton->label->Markup(), "Call <size=25>$300");
  EXPECT_FALSE(T().elements->raisePanel->isVisible());
  EXPECT_THAT(Shown(), ElementsAre(true, false, true, false, false));
  Tap("callButton");
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'call','data':{}}")));

  // This all-in has its own button and its request carries no amount, unlike the one made at the
  // top of the slider.
  Turn("{'fold':true,'all_in':'4500'}");
  EXPECT_THAT(Shown(), ElementsAre(true, false, false, false, true));
  EXPECT_EQ(T().turnHintText->Text(), "All in for $4.5K");
  EXPECT_EQ(T().all_inButton->label->Markup(), "All In <size=25>$4.5K");
  Tap("all_inButton");
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'all_in','data':{}}")));
}

TEST_F(Prompt, ThePotButtonsOfferWhatTheStackAllows) {
  // Half of the pot of 800 is 400, which clears the first prompt's minimum of 300 but not the
  // second one's 500. The full 800 fits both ranges.
  LocalPlayer().coins = "1000";
  T().tablePot = 800;
  const auto usable = [this] {
    return std::vector<bool>{T().extraButtons_FullPotButton->interactable(),
                             T().extraButtons_HalfPotButton->interactable(),
                             T().extraButtons_BetPotButton->interactable()};
  };
  Turn("{'fold':true,'call':'100','raise':'0,300,1000'}");
  EXPECT_THAT(usable(), ElementsAre(true, true, true));
  EXPECT_EQ(T().extraButtons_HalfPotButton->label->Markup(), "<size=70%>½ Pot</size>\n400");
  Tap("extraButtons_HalfPotButton");
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'raise','data':{'raise':'400'}}")));

  Turn("{'fold':true,'call':'100','raise':'0,500,1000'}");
  EXPECT_THAT(usable(), ElementsAre(true, false, false));
  Tap("extraButtons_FullPotButton");
  EXPECT_THAT(TakeRequests(), ElementsAre(Json("{'event':'raise','data':{'raise':'800'}}")));
}

// The choice adapts to the prompt. Check-or-fold checks when that is free and folds when there is
// a call to pay, and a call turns into a check or an all-in when the prompt offers that instead. A
// plain check is dropped when there is something to call, and the player decides on the panel. A
// call amount given as the text null counts as no call.
TEST_F(Prompt, AChoiceMadeAheadIsSentWhenTheTurnComes) {
  const struct {
    const char* toggle;
    const char* prompt;
    const char* sent;  // or nothing, when the panel is shown
  } cases[] = {
      {"checkFoldToggle", "{'fold':true,'call':'100'}", "fold"},
      {"checkFoldToggle", "{'fold':true,'check':true}", "check"},
      {"checkToggle", "{'fold':true,'check':true}", "check"},
      {"checkToggle", "{'fold':true,'call':'100'}", nullptr},
      {"callToggle", "{'fold':true,'call':'100'}", "call"},
      {"callToggle", "{'fold':true,'check':true,'call':'null'}", "check"},
      {"callToggle", "{'fold':true,'all_in':'800'}", "all_in"},
  };
  for (const auto& [toggle, prompt, sent] : cases) {
    Reply("check", "{'uid':'bo'}");  // which shows the pre-action panel to a waiting player
    Settle();
    // The panels are set by hand because the case before may have left the play panel open.
    T().playPanel->setVisible(false);
    T().nonplayPanel->setVisible(true);
    Tap(toggle);
    Turn(prompt);
    const std::vector<JsonValue> requests = TakeRequests();
    if (sent) {
      EXPECT_THAT(requests, ElementsAre(Json(QString("{'event':'%1','data':{}}").arg(sent))))
          << toggle << prompt;
      EXPECT_FALSE(T().playPanel->isVisible()) << toggle << prompt;
    } else {
      EXPECT_THAT(requests, IsEmpty()) << toggle << prompt;
      EXPECT_TRUE(T().playPanel->isVisible()) << toggle << prompt;
    }
    // A toggle left on could answer a later turn by itself, so it must go off even when the choice
    // was not sent.
    for (const ui::Toggle* each : {T().checkFoldToggle, T().checkToggle, T().callToggle}) {
      EXPECT_FALSE(each->isOn()) << toggle << prompt;
    }
  }
}

TEST_F(Prompt, AnotherSeatsBetSwitchesTheCheckChoiceOff) {
  T().nonplayPanel->setVisible(true);
  Tap("checkToggle");
  ASSERT_TRUE(T().checkToggle->isOn());
  Reply("call", "{'uid':'bo','pot':'300','call':'100','chips':'4900'}");
  Settle();
  EXPECT_FALSE(T().checkToggle->isOn());
}

TEST_F(Prompt, APromptEventCarriesItsKeysAtTheTopLevel) {
  // Here the options lie beside the event name, whereas a moveturn reply nests them under its
  // prompt key.
  Receive(Json("{'event':'prompt','status':'success','fold':true,'call':'200'}"));
  Settle();
  EXPECT_TRUE(T().playPanel->isVisible());
  EXPECT_EQ(T().callButton->label->Markup(), "Call <size=25>$200");
}

}  // namespace
}  // namespace quellmoor
