#include <algorithm>

#include "support/game_test.h"

namespace quellmoor {
namespace {

using Bounds = GameTest;

// Found by the damaged replies: an error code of half a megabyte, shown as it came, held the
// frame for seconds while it was laid out.
TEST_F(Bounds, AnUnknownErrorCodeIsShownOnlyInPart) {
  OpenScene(Constants::MAIN_MENU_SCENE);
  Refuse("takeseat", QString(100000, 'x'));
  Step(2);
  qsizetype longest = 0;
  for (const QString& text : screen.Texts()) longest = std::max(longest, text.size());
  EXPECT_GT(longest, 100);
  EXPECT_LE(longest, 200);
  TakeWarnings();
}

}  // namespace
}  // namespace quellmoor
