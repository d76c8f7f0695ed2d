/*
 * Taps through the settings, support, rating and consent popups and checks the stored values,
 * sounds, vibrations and opened URLs that follow. The fixture and its Tap come from the menu
 * tests, and the support test also moves to a table.
 */
#include <QRegularExpression>
#include <QUrlQuery>

#include "menu_test.h"
#include "table/table_manager.h"

namespace quellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Settings = MenuTest;

TEST_F(Settings, EachSwitchIsStoredAndTakesEffectAtOnce) {
  OpenMenu();
  Tap("settings");
  EXPECT_TRUE(audio->playing.contains(SoundManager::kMusic));
  Tap("musicButton");
  EXPECT_FALSE(audio->playing.contains(SoundManager::kMusic));

  // Emptied so that what follows counts alone. A switch takes effect before its own tap gives
  // feedback, so turning sound or vibration off is silent and turning it on is felt at once.
  audio->played.clear();
  device->vibrations = 0;
  for (const char* button : {"soundButton", "vibrationButton", "handStrengthButton"}) Tap(button);
  // The default of -1 tells a stored 0 from a key that was never written.
  for (const char* key : {"Music", "Sounds", "Vibrations", "HandStrength"}) {
    EXPECT_EQ(Stored().GetInt(key, -1), 0) << key;
  }
  EXPECT_THAT(audio->played, IsEmpty());
  EXPECT_EQ(device->vibrations, 0);

  Tap("soundButton");
  EXPECT_THAT(audio->played, ElementsAre("click"));
  Tap("vibrationButton");
  EXPECT_EQ(device->vibrations, 1);
}

TEST_F(Settings, TheAccountButtonFollowsTheLoginType) {
  OpenMenu();
  for (const auto& [type, labels] :
       {std::pair{LoginType::guest, QStringList{"Login with Facebook"}},
        {LoginType::facebook, {"Logout from Facebook"}},
        {LoginType::apple, {}}}) {
    // The popup is reopened for each type because its labels are read after the login type has
    // changed.
    LocalPlayer().loginType = type;
    Tap("settings");
    EXPECT_EQ(screen.Texts().filter(QRegularExpression("^(Login|Logout|Sign out)")), labels);
    Tap("close");
  }
}

TEST_F(Settings, TheSupportMailCarriesPlayerAndTableIntact) {
  LocalPlayer().uid = "a b+c&d";
  Popups().OpenSupportPopup();
  Advance(0.5);
  Tap("email");
  // Parsing the link back proves that the space, + and & in the id survive escaping.
  const QUrlQuery mail{QUrl(device->openedUrls.value(0))};
  EXPECT_EQ(mail.queryItemValue("subject", QUrl::FullyDecoded),
            "Support Request - Device ID : " + device->UniqueId() + " Player ID : a b+c&d");
  EXPECT_EQ(mail.queryItemValue("body"), "");

  OpenScene(Constants::GAME_SCENE);
  // At a table the mail body names the table; in the menu it was empty.
  CurrentTable().gameTableID = "77";
  Popups().OpenSupportPopup();
  Advance(0.5);
  Tap("email");
  EXPECT_TRUE(device->openedUrls.value(1).endsWith("&body=Table%20ID%20%3A%2077"));
}

TEST_F(Settings, RatingAndConsentAreStoredOnlyWhenGiven) {
  Popups().OpenRateOurGamePopup(true);
  Step();
  Tap("maybe");
  EXPECT_FALSE(Stored().HasKey(Constants::RATE_GAME_PREFS));
  Popups().OpenRateOurGamePopup(true);
  Step();
  Tap("rate");
  EXPECT_EQ(Stored().GetInt(Constants::RATE_GAME_PREFS), 1);

  Configuration().gdprVersionNumber = 3;
  Popups().OpenGDPRPopup(true);
  Step();
  Tap("open");
  // Reading the policy is not consent. Accepting stores the version number, 3, rather than a plain
  // yes.
  EXPECT_FALSE(Stored().HasKey(Constants::GDPR_PREFS));
  Tap("accept");
  EXPECT_EQ(Stored().GetInt(Constants::GDPR_PREFS), 3);
  EXPECT_THAT(screen.OpenPopups(), IsEmpty());
  // The two URLs also show that "maybe" opened nothing.
  EXPECT_THAT(device->openedUrls,
              ElementsAre(Game().settings.storePageUrl, Game().settings.privacyPolicyUrl));
}

}  // namespace
}  // namespace quellmoor
