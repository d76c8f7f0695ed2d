/*
 * Takes the client through its start scene with listings served by the test and checks what ends
 * up in the registry, the configuration and on the screen. The constructor serves an empty object
 * for each path, and a test replaces the ones it cares about before it calls StartUp. The last
 * test needs no listing and watches the loading overlay's text.
 */
#include "platform/engine/resources.h"
#include "support/game_test.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ListingsTest : public GameTest {
 protected:
  ListingsTest() {
    Configuration().SOCKET_URL = "https://server.test";
    for (const char* path : {"/games", "/levelRewards", "/packages", "/spinnroll_listing",
                             "/all_gifts", "/all_chats", "/weekly_bonus", "/videoRewards"}) {
      ServeListing(path, JsonValue::Object());
    }
  }

  // The two seconds leave time for the listings to be fetched and read.
  void StartUp() {
    OpenScene(Constants::START_SCENE);
    Advance(2);
  }
};

// The days come unsorted and one of them as text, yet are ordered by value, with each entry kept
// as it was sent. A second start must replace the lists, not add to them.
TEST_F(ListingsTest, SecondRunDoublesNothing) {
  ServeListing("/all_chats", Json("{'chats':['Hi','Bye']}"));
  ServeListing("/weekly_bonus", Json("{'data':[{'day':3},{'day':'1'},{'day':2}]}"));
  StartUp();
  StartUp();
  EXPECT_THAT(Registry().chatList, ElementsAre("Hi", "Bye"));
  EXPECT_THAT(Registry().weeklyBonus,
              ElementsAre(Json("{'day':'1'}"), Json("{'day':2}"), Json("{'day':3}")));
  EXPECT_EQ(Configuration().eventsJSON, JsonValue::Array());
}

TEST_F(ListingsTest, GiftNameCannotLeadOutOfItsFolder) {
  ServeListing("/all_gifts", Json(R"({'gifts':[{'id':1,'gift_name':'../Prefabs/Game'},
                                               {'id':2,'gift_name':'missing'},
                                               {'id':3,'gift_name':'rose','chips':'100'}]})"));
  StartUp();
  // The path and the name without a template are both dropped, which leaves the rose.
  ASSERT_EQ(Registry().giftsDic.size(), 1);
  EXPECT_EQ(Registry().giftsDic[0].id, "3");
  EXPECT_EQ(Registry().giftsDic[0].chipsRequired, 100);
  for (const QString& gift : resources::TemplatesIn("Gifts")) {
    EXPECT_NE(InstantiateItem(gift, Game().popupParent), nullptr) << gift.toStdString();
  }
}

TEST_F(ListingsTest, UnreadableBodyCountsAsAFailedConnection) {
  // An HTML page is not JSON, so it is treated like no answer.
  http->pages["/packages"] = "<html>502</html>";
  StartUp();
  EXPECT_THAT(screen.Texts(), Contains(GetLocalisedString("failed_to_connect_to_server")));
}

TEST_F(ListingsTest, LoadingLineGrowsWorried) {
  Game().LoadingPopupState(true, false);
  // The waits add up: the text is read at 9.9, 10.1 and 15.1 seconds, so the first change falls
  // around ten.
  for (const auto& [seconds, key] : {std::pair(9.9, "loading"), std::pair(0.2, "still_loading"),
                                     std::pair(5.0, "seems_like_internet_is_slow")}) {
    Advance(seconds);
    EXPECT_THAT(screen.Texts(), ElementsAre(GetLocalisedString(key)));
  }
}

}  // namespace
}  // namespace quellmoor
