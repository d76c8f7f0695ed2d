/*
 * Checks tweens, sequences, the animator and the stage overlay by moving time forward a known
 * amount and comparing an item with values worked out by hand. The items are loaded from short QML
 * texts. The sequence test takes its three seconds in one frame, to show that the order of its
 * parts holds even then.
 */
#include "platform/motion/animator.h"
#include "platform/motion/stage_overlay.h"
#include "support/game_test.h"

namespace quellmoor {
namespace {

using MotionTest = GameTest;
constexpr auto kLinear = QEasingCurve::Linear;

TEST_F(MotionTest, LoopsRestartSwingOrAddUp) {
  // After the delay of 1 s, 2.25 s lies a quarter into the second loop: Restart is at 25, Yoyo is
  // on its way back at 75, and Incremental adds to the first 100 for 125. At 3 s both loops are
  // done.
  for (const auto& [type, midway, end] :
       {std::tuple(LoopType::Restart, 25.0, 100.0), std::tuple(LoopType::Yoyo, 75.0, 0.0),
        std::tuple(LoopType::Incremental, 125.0, 200.0)}) {
    QQuickItem* item = Load("Item {}");
    const Tween turn = tween::Rotate(item, 100, 1).SetEase(kLinear).SetDelay(1).SetLoops(2, type);
    Advance(2.25);
    EXPECT_NEAR(item->rotation(), midway, 1e-6);
    Advance(0.75);
    EXPECT_NEAR(item->rotation(), end, 1e-6);
    EXPECT_FALSE(turn.IsPlaying());
  }
}

TEST_F(MotionTest, LaterTweenTakesThePropertyButTheEarlierStillCompletes) {
  QQuickItem* item = Load("Item {}");
  bool completed = false;
  // The later tween ends at 1 s and this one at 2 s, so its last value, 5, must not be written,
  // although its completion must still be reported.
  tween::Scale(item, 5, 2).OnComplete(item, [&] { completed = true; });
  Advance(0.5);
  tween::Scale(item, 0.5, 0.5);
  Advance(2);
  EXPECT_EQ(item->scale(), 0.5);
  EXPECT_TRUE(completed);
}

TEST_F(MotionTest, SequenceStartsEachPartFromWhereTheLastEndedEvenInOneLongFrame) {
  QQuickItem* item = Load("Item { width: 10; height: 10 }");
  QPointF atCallback;
  // At 3 s the move (1 s) and the pause (1 s) are over and the path is half done. Its length is
  // 100 + 300 = 400, so half is 200: 100 to the corner and 100 down, at (200, 200).
  Sequence(item)
      .Append(tween::Move(item, {100, 100}, 1))
      .Join(tween::Fade(item, 0, 0.5))
      .AppendCallback([&] { atCallback = WorldPosition(item); })
      .AppendInterval(1)
      .Append(tween::Path(item, {{200, 100}, {200, 400}}, 2).SetEase(kLinear));
  Engine::instance().Step(3);
  EXPECT_EQ(atCallback, QPointF(100, 100));
  EXPECT_EQ(item->opacity(), 0);
  EXPECT_EQ(WorldPosition(item), QPointF(200, 200));
}

TEST_F(MotionTest, ShakeMovesAnAnchoredObjectAndPutsItBack) {
  // Anchors set the item's x and y, so the shake has to shift it by other means and leave nothing
  // behind.
  QQuickItem* item = Load("Item { anchors.centerIn: parent }");
  const QPointF rest = WorldPosition(item);
  tween::ShakePosition(item, 20, 1);
  Step(3);
  EXPECT_NE(WorldPosition(item), rest);
  Advance(1);
  EXPECT_EQ(WorldPosition(item), rest);
}

TEST_F(MotionTest, APunchSwingsBackPastItsRestOnlyAsFarAsItsElasticityAllows) {
  for (const auto& [elasticity, shrinks] : {std::pair(0.0, false), std::pair(1.0, true)}) {
    QQuickItem* item = Load("Item { width: 100; height: 100 }");
    tween::PunchScale(item, 0.7, 1, 1, elasticity);
    double widest = 0;
    double narrowest = 1000;
    for (int frame = 0; frame < 60; ++frame) {
      Advance(1.0 / 60);
      const double width = item->mapRectToScene(item->boundingRect()).width();
      widest = std::max(widest, width);
      narrowest = std::min(narrowest, width);
    }
    EXPECT_GT(widest, 140) << elasticity;
    EXPECT_EQ(narrowest < 99, shrinks) << elasticity;
    Advance(0.1);
    EXPECT_DOUBLE_EQ(item->mapRectToScene(item->boundingRect()).width(), 100) << elasticity;
  }
}

TEST_F(MotionTest, AnimatorFiresEachCueOnceAndMovesOnToTheNextState) {
  QQuickItem* root = Load(R"(Item { id: root
      property string heard
      function note(what: string) { heard += what }
      AnimationPlayer {
          Clip { name: "throw"; trigger: "go"; length: 1; next: "rest"
                 Track { target: root; property: "x"; keys: [[0, 0], [0.5, 50], [1, 10]] }
                 Cue { time: 0; calls: "note"; args: ["a"] }
                 Cue { time: 1; calls: "note"; args: ["b"] } }
          Clip { name: "rest"; length: 2; loop: true; Cue { time: 1; calls: "note"; args: ["c"] } }
      } })");
  auto* animator = FindIn<Animator>(root);
  animator->SetTrigger("go");
  Advance(0.5);
  EXPECT_NEAR(root->x(), 50, 1e-6);
  // By 4.5 s the first clip has handed over at 1 s, and "rest", 2 s long, has sounded at 2 s and 4
  // s, hence two c. It has no track for x, which stays at the last key, 10.
  Advance(4);
  EXPECT_EQ(root->x(), 10);
  EXPECT_EQ(root->property("heard").toString(), "abcc");
  EXPECT_THROW(animator->Play("missing"), std::invalid_argument);
}

TEST_F(MotionTest, LeavingAStageDropsItsUnfiredCues) {
  QQuickItem* root = Load(R"(Item {
      property string heard
      function note(what: string) { heard += what }
      StageOverlay {
          Stage { name: "first"
                  Cue { calls: "note"; args: ["a"] }
                  Cue { time: 1; calls: "note"; args: ["late"] } }
          Stage { duration: 2; Cue { time: 1; calls: "note"; args: ["b"] } }
          Stage { name: "last" }
      } })");
  auto* overlay = FindIn<StageOverlay>(root);
  overlay->NextStage();
  EXPECT_EQ(overlay->Progress(), 0);
  overlay->StartAt(0);
  EXPECT_GT(overlay->Progress(), 0);
  // Leaving at once keeps "late" from firing. The second stage then sounds b after 1 s and gives
  // way to "last" after its 2 s.
  overlay->NextStage();
  Advance(2);
  EXPECT_EQ(root->property("heard").toString(), "ab");
  EXPECT_EQ(overlay->activeStageName(), "last");
  overlay->NextStage();
  EXPECT_EQ(overlay->Progress(), 0);
}

}  // namespace
}  // namespace quellmoor
