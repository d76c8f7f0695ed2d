/*
 * Pins down when the engine runs component steps, routines, timed calls, tweens and notifications,
 * and what happens when one throws or loses its owner. The probe and the timed jobs write to one
 * log, which Take reads and empties, so several tests first discard the entries from setting up.
 * Time moves by hand through Step and Advance, which makes the order of entries exact.
 */
#include "support/game_test.h"

namespace quellmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Notes each step of its life in `log`.
class Probe : public Component {
 public:
  // An item made in C++ gets no completion call from QML, so the constructor makes it. The visual
  // parent passes on visibility, the object parent ownership.
  Probe(QStringList& log, QQuickItem* parent) : log_(log) {
    setParentItem(parent);
    setParent(parent);
    componentComplete();
  }

  // The note is taken by value because the routine outlives the call and reads it after the wait.
  Routine NoteAfter(double seconds, QString note) {
    co_await Seconds(seconds);
    log_ << note;
  }

  Routine NoteAfterReal(double seconds, QString note) {
    co_await RealSeconds(seconds);
    log_ << note;
  }

  Routine ThrowNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("from a routine");
  }

  Routine Nest() {
    co_await NoteAfter(0.5, "inner");
    log_ << "outer";
    try {
      co_await ThrowNextFrame();
    } catch (const std::runtime_error&) {
      log_ << "caught";
    }
  }

  void OnUIClick(const QString&) override { throw std::runtime_error("from a tap"); }

  Notification<> ping;
  std::function<void()> eachFrame;

 private:
  void Awake() override { log_ << "awake"; }
  void OnEnable() override {
    log_ << "enable";
    Listen(ping, [this] { log_ << "ping"; });
  }
  void Start() override { log_ << "start"; }
  void Update() override { eachFrame ? eachFrame() : void(); }
  void OnDisable() override { log_ << "disable"; }
  void OnDestroy() override { log_ << "destroy"; }

  QStringList& log_;
};

class EngineTest : public GameTest {
 protected:
  EngineTest() : holder(Load("Item {}")), probe(new Probe(log, holder)) { Step(); }
  // Destroying the holder here, while the log still exists, lets the probe write its last entries
  // through its reference.
  ~EngineTest() override { Destroy(holder); }

  QStringList Take() { return std::exchange(log, {}); }

  QStringList log;
  Ref<QQuickItem> holder;
  Ref<Probe> probe;
};

TEST_F(EngineTest, ComponentListensOnlyWhileItAndItsParentsAreVisible) {
  probe->ping();
  holder->setVisible(false);
  probe->ping();
  holder->setVisible(true);
  Step();
  probe->ping();
  EXPECT_THAT(Take(), ElementsAre("awake", "enable", "start", "ping", "disable", "enable", "ping"));
}

TEST_F(EngineTest, NothingRunsOnceItsOwnerIsDestroyed) {
  Take();
  // The first job of the frame destroys the owner of the others, which are due in the same frame.
  After(&Game(), 0.5, [this] {
    Destroy(holder);
    probe->ping();
  });
  probe->NoteAfter(0.5, "routine");
  After(probe, 0.5, [this] { log << "call"; });
  // Target and callback owner differ here and are swapped on the next line, so losing either one
  // must silence the callback.
  tween::Scale(probe, 2, 0.5).OnComplete(&Game(), [this] { log << "tween"; });
  tween::Value(&Game(), 0, 1, 0.5, [](double) {}).OnComplete(probe, [this] { log << "callback"; });
  Advance(1);
  EXPECT_THAT(Take(), ElementsAre("disable", "destroy"));
  EXPECT_THROW(probe->Show(), std::logic_error);
}

TEST_F(EngineTest, ExceptionsAreLoggedAndTheNextFrameRuns) {
  int frames = 0;
  probe->eachFrame = [&frames] {
    if (++frames == 1) throw std::runtime_error("from a frame");
  };
  Reparent(Load("Button { action: 'go' }"), probe, Keep::WorldPosition);
  screen.Tap("go");
  probe->ThrowNextFrame();
  After(probe, 0, [] { throw std::runtime_error("from a call"); });
  // Frame, tap, routine, call and callback give the five warnings. This one throws an int, so
  // catching std::exception alone would not do.
  tween::Fade(probe, 0.5, 0).OnComplete(probe, [] { throw 7; });
  Step(3);
  EXPECT_EQ(frames, 3);
  EXPECT_THAT(TakeWarnings(), SizeIs(5));
}

TEST_F(EngineTest, NestedRoutineHandsBackInTheSameFrame) {
  Take();
  probe->Nest();
  // Half a second is 30 frames of 1/60 s. The inner routine ends in the 30th and the outer one
  // goes on at once, then waits one more frame for the throw.
  Step(29);
  EXPECT_THAT(Take(), IsEmpty());
  Step();
  EXPECT_THAT(Take(), ElementsAre("inner", "outer"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("caught"));
}

TEST_F(EngineTest, OnlyRealTimePassesWhilePaused) {
  Take();
  probe->NoteAfter(1, "scaled");
  probe->NoteAfterReal(1, "real");
  Timer repeating = Every(probe, 0.4, [this] { log << "tick"; });
  Clock::instance().SetTimeScale(0);
  Advance(2);
  EXPECT_THAT(Take(), ElementsAre("real"));
  Clock::instance().SetTimeScale(1);
  // The pause used up no scaled time, so the ticks fall at 0.4 and 0.8 and the note at 1. The
  // timer is cancelled before 1.2.
  Advance(1);
  repeating.Cancel();
  Advance(1);
  EXPECT_THAT(Take(), ElementsAre("tick", "tick", "scaled"));
}

TEST_F(EngineTest, UnwiredFieldFailsTheLoadByName) {
  EXPECT_THAT([this] { Load("RepairPopup {}"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("popupTransform")));
  Step();
}

TEST_F(EngineTest, SceneLoadSparesThePersistentLayerAndSurvivesABadName) {
  OpenScene(Constants::LOGO_SCENE);
  const Ref<QQuickItem> logo = Engine::instance().Scene();
  OpenScene("NoSuchScene");
  EXPECT_THAT(TakeWarnings(), SizeIs(1));
  EXPECT_TRUE(IsAlive(logo));
  OpenScene(Constants::AUTHENTICATION_SCENE);
  EXPECT_FALSE(IsAlive(logo));
  EXPECT_TRUE(IsAlive(probe));
}

TEST(Notification, ListenersMayComeAndGoDuringARaise) {
  Notification<int> changed;
  QString calls;
  Subscription first, second, late;
  // The first raise gives "13": second is dropped before its turn, and late waits for the next
  // raise, which gives "3L". The callback goes on using its captures after dropping itself, so it
  // must stay alive until it returns.
  first = changed.Subscribe([&](int) {
    first.reset();
    second.reset();
    late = changed.Subscribe([&](int) { calls += 'L'; });
    calls += '1';
  });
  second = changed.Subscribe([&](int) { calls += '2'; });
  const Subscription third = changed.Subscribe([&](int) { calls += '3'; });
  changed(0);
  changed(0);
  EXPECT_EQ(calls, "133L");
}

}  // namespace
}  // namespace quellmoor
