/*
 * Drives the picker of a dealer's-choice table through server replies and taps, and checks what
 * the local player sees of it. Each test starts from the fixture's seated table and sends a
 * "choose_variation" reply that names one of the two players. It then reads the picker, the seats'
 * choosing marks or the table's label. A tap on a game goes out as a request, while a
 * "select_variation" or "variationNeedReset" reply ends the choice.
 */
#include "table/variation/choose_variation_handler.h"
#include "table_test.h"

namespace quellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A dealer's-choice table of five: the local player at seat 1, "bo" at seat 3.
class DealersChoice : public TableTest {
 protected:
  DealersChoice() {
    Enter(Look(5, Gamer("me", 1) + ',' + Gamer("bo", 3), "'name':'variation'"), "entergame",
          "{'unseat':true}");
    Step();
  }

  // Null once the picker has closed, so the tests ask again after a reply instead of keeping the
  // pointer.
  ChooseVariationHandler* Picker() { return FindIn<ChooseVariationHandler>(Game().popupParent); }

  // The whole time is fixed at 10 and only the time left varies, so the default of 8 opens the
  // picker with its bar part-way down.
  void Choose(const QString& uid, const QString& types = "['holdem','omaha']",
              double secondsLeft = 8) {
    Reply("choose_variation", QString("{'uid':'%1','var_types':%2,'timer':10,'current_timer':%3}")
                                  .arg(uid, types)
                                  .arg(secondsLeft));
    Settle();
  }

  QString Label() { return Table().elements->selectedVariationGO->Text(); }
  bool Choosing(int seat) { return Seat(seat).selectingAVariation->isVisible(); }
};

TEST_F(DealersChoice, TheDealerPicksByTappingAndTheServersAnswerClosesThePicker) {
  Choose("me");
  ChooseVariationHandler* picker = Picker();
  ASSERT_NE(picker, nullptr);
  // The local player has the picker itself, so the mark that others would see on a choosing seat
  // stays off.
  EXPECT_FALSE(Choosing(1));
  EXPECT_TRUE(Seat(1).player->isDealer);
  ASSERT_EQ(picker->selectVariations.size(), 2u);
  EXPECT_TRUE(screen.Texts().contains(GetLocalisedString("omaha_hint")));

  // The bar counts down from the time left, out of the whole time.
  EXPECT_DOUBLE_EQ(picker->timeSlider->maxValue(), 10);
  Advance(1);
  // 8 seconds were left and one has passed; the tolerance leaves room for time moving in whole
  // frames.
  EXPECT_NEAR(picker->timeSlider->value(), 7, 0.05);

  // Empties the list of requests, so that the check below sees the tap's request alone.
  TakeRequests();
  screen.Tap("chooseVariation#2");
  // The request carries the entry's number, not the name of its game; the name comes back in the
  // server's answer.
  EXPECT_THAT(TakeRequests(),
              ElementsAre(Json("{'event':'select_variation','data':{'selected':2}}")));
  // Chosen once: the count stops and no entry takes a second tap.
  const double stopped = picker->timeSlider->value();
  Advance(1);
  EXPECT_DOUBLE_EQ(picker->timeSlider->value(), stopped);
  for (SelectVariationHandler* entry : picker->selectVariations) {
    EXPECT_FALSE(entry->button->interactable());
  }

  // The entries could still be read after the tap, so it is this answer that takes the picker
  // away.
  Reply("select_variation", "{'selected_variation':'omaha'}");
  Settle();
  Step();
  EXPECT_EQ(Picker(), nullptr);
  EXPECT_TRUE(Table().elements->selectedVariationGO->isVisible());
  EXPECT_EQ(Label(), GetLocalisedString("omaha_table"));
}

TEST_F(DealersChoice, AnEntrysIconGoesByItsPlaceAndABarWithNoTimeLeftStandsStill) {
  // Gathers the visible icons entry by entry. An entry that showed none or two would change the
  // length of the list and fail the comparison.
  const auto shownIcons = [](const ChooseVariationHandler& picker) {
    std::vector<int> shown;
    for (SelectVariationHandler* entry : picker.selectVariations) {
      for (int j = 0; j < entry->icons.size(); ++j) {
        if (entry->icons[j]->isVisible()) shown.push_back(j);
      }
    }
    return shown;
  };
  // Omaha comes twice on purpose: icons chosen by game would repeat, while icons chosen by place
  // give 0, 1, 2.
  Choose("me", "['omaha','holdem','omaha']", 0);
  ChooseVariationHandler& picker = *Ref(Picker());
  EXPECT_THAT(shownIcons(picker), ElementsAre(0, 1, 2));
  Advance(1);
  EXPECT_DOUBLE_EQ(picker.timeSlider->value(), 0);
  // Checked beside the bar, because a slider that clamps at its minimum could hide a count that
  // had gone below zero.
  EXPECT_DOUBLE_EQ(picker.currentTimer, 0);

  // The same games in another order: the icons keep to the places.
  screen.Tap("close");
  Step();
  Choose("me", "['holdem','omaha','omaha']");
  EXPECT_THAT(shownIcons(*Ref(Picker())), ElementsAre(0, 1, 2));
}

TEST_F(DealersChoice, ARefusedReplyOfAnyEventIsShownAndLeavesThePickerAsItWas) {
  Choose("me");
  // Shown by hand, so that its going away below can be put down to the refusal. The refused event,
  // a gift, has nothing to do with the picker.
  Game().loadingPopup->setVisible(true);
  Refuse("send_gift", "lowChips");
  Settle();
  Step();
  TakeWarnings();
  EXPECT_FALSE(Game().loadingPopup->isVisible());
  EXPECT_TRUE(screen.Texts().contains(GetLocalisedString("insufficient_chips")));
  ChooseVariationHandler* picker = Picker();
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->isVisible());
  EXPECT_TRUE(picker->isTimerRunning);
  EXPECT_TRUE(picker->selectVariations.at(0)->button->interactable());
}

TEST_F(DealersChoice, AnotherDealerIsSeenChoosingUntilTheChoiceOrAReset) {
  // Gives the label a known text first; without it the "null" answer below could not be seen to
  // leave the label alone.
  Reply("select_variation", "{'selected_variation':'omaha'}");
  Choose("bo");
  EXPECT_EQ(Picker(), nullptr);
  EXPECT_TRUE(Choosing(3));
  EXPECT_FALSE(Choosing(1));
  EXPECT_TRUE(Seat(3).player->isDealer);

  // "null" names no game: the label stays as it was, but nobody is choosing any more.
  Reply("select_variation", "{'selected_variation':'null'}");
  Settle();
  EXPECT_FALSE(Choosing(3));
  EXPECT_EQ(Label(), GetLocalisedString("omaha_table"));

  // The "null" answer has already ended the first choice, so a second one is needed for the reset
  // to have something to end.
  Choose("bo");
  Reply("variationNeedReset");
  Settle();
  EXPECT_FALSE(Choosing(3));

  // The dealer's own picker closes on a reset too.
  Choose("me");
  ASSERT_NE(Picker(), nullptr);
  Reply("variationNeedReset");
  Settle();
  Step();
  EXPECT_EQ(Picker(), nullptr);
}

}  // namespace
}  // namespace quellmoor
