#include <algorithm>

#include "support/game_test.h"

namespace quellmoor {
namespace {

using Bounds = GameTest;

// Found by the damaged replies: an error code of a megabyte, shown as it came in the rising
// message or in the alert, held the frame for a minute while it was laid out.
TEST_F(Bounds, AnUnknownErrorCodeIsShownOnlyInPart) {
  for (const auto& [scene, event] :
       {std::pair{Constants::MAIN_MENU_SCENE, "takeseat"}, {Constants::GAME_SCENE, "entergame"}}) {
    OpenScene(scene);
    Refuse(event, QString(100000, 'x'));
    Step(3);
    qsizetype longest = 0;
    for (const QString& text : screen.Texts()) longest = std::max(longest, text.size());
    EXPECT_GT(longest, 100) << scene;
    EXPECT_LE(longest, 200) << scene;
  }
  TakeWarnings();
}

}  // namespace
}  // namespace quellmoor
