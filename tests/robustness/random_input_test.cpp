#include <QQuickWindow>

#include <random>

#include "platform/ui/control.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "robustness/robustness_test.h"
#include "robustness/watchdog.h"

namespace quellmoor {
namespace {

/// A restless player, and a server that answers each request with a real reply of its kind.
class RandomInput : public RobustnessTest {
 protected:
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }

  QPointF CentreOf(const ui::Control* control) {
    return control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
  }

  /// The index of a random control of kind `T`, or -1.
  template <class T>
  int AnyOf(const std::vector<ui::Control*>& controls) {
    std::vector<int> found;
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
      if (qobject_cast<T*>(controls[i])) found.push_back(i);
    }
    return found.empty() ? -1 : found[Below(static_cast<int>(found.size()))];
  }

  /// One tap, double tap, slide, key or text, at random. What the inspector refuses, as a player
  /// could not do it, is no input.
  void Act() {
    const std::vector<ui::Control*> controls = screen.Controls();
    const JsonValue look = screen.Look()["controls"];
    const int choice = Below(100);
    const int which = controls.empty() ? -1 : Below(static_cast<int>(controls.size()));
    if (qEnvironmentVariableIsSet("QUELLMOOR_FUZZ_TRACE")) {
      std::printf("at %s: %d on %s\n", qUtf8Printable(ActiveScene()), choice,
                  which < 0 ? "-" : qUtf8Printable(look.At(which).Print()));
    }
    try {
      if (choice < 50 && which >= 0) {
        screen.TapAt(CentreOf(controls[which]));
      } else if (choice < 60 && which >= 0) {  // a double tap
        const QPointer<ui::Control> control = controls[which];
        screen.TapAt(CentreOf(control));
        Step();
        if (control && control->isVisible()) screen.TapAt(CentreOf(control));
      } else if (choice < 75) {
        const QSize size = Engine::instance().Window().size();
        screen.TapAt(QPointF(Below(size.width()), Below(size.height())));
      } else if (const int slider = AnyOf<ui::Slider>(controls); choice < 83 && slider >= 0) {
        const auto* bar = qobject_cast<ui::Slider*>(controls[slider]);
        screen.Slide(look.At(slider)["names"].At(0).Text(),
                     bar->minValue() + (bar->maxValue() - bar->minValue()) * Below(101) / 100.0);
      } else if (const int field = AnyOf<ui::InputField>(controls); choice < 90 && field >= 0) {
        const char* const texts[] = {"", "Ada", "0", "-5", "99999999999999", "é\u202e<b>x</b>"};
        screen.Type(look.At(field)["names"].At(0).Text(),
                    QString::fromUtf8(texts[Below(std::size(texts))]));
      } else {
        const char* const keys[] = {"Escape", "Back", "Return", "Tab", "Space", "A", "1"};
        screen.PressKey(keys[Below(std::size(keys))]);
      }
    } catch (const std::runtime_error&) {
      // The inspector's refusal: game code that throws is caught and logged before it gets here.
    }
  }

  /// Answers what the client asked, as the server would when all goes well.
  void Answer() {
    for (const JsonValue& request : TakeRequests()) {
      const QString event = request["event"].Text();
      if (qEnvironmentVariableIsSet("QUELLMOOR_FUZZ_TRACE")) {
        std::printf("asked %s\n", qUtf8Printable(request.Print()));
      }
      // The requests that the server answers with more than one reply.
      static const std::map<QString, QStringList> kAnswers{
          {"switchtable", {"leave", "entergame"}},
          {"hostprivategame", {"hostprivategame", "entergame"}},
          {"enterprivategame", {"entergame"}},
      };
      const auto several = kAnswers.find(event);
      for (const QString& answer :
           several == kAnswers.end() ? QStringList{event} : several->second) {
        Receive(RealReply(answer));
      }
    }
  }

  /// Some control that a player can use, or a dialog that is meant to end play.
  bool HasWayOn() const {
    for (const ui::Control* control : screen.Controls()) {
      if (control->interactable()) return true;
    }
    return IsFinalDialogOpen();
  }

  std::mt19937 random;
};

// Taps, double taps, slides, keys and texts at random, at every place. Whatever the player did,
// within half a minute there is a control to use, or one of the dialogs that end play.
TEST_P(RandomInput, AlwaysLeaveAWayOn) {
  const Place& place = GetParam();
  const int total = IsFullRun() ? 20000 / static_cast<int>(AllPlaces().size()) + 1 : 24;
  random.seed(static_cast<unsigned>(qHash(place.name)) + 1);
  Watchdog watchdog(60);
  Open(place);
  int away = 0;
  for (int input = 0; input < total; ++input) {
    const std::string where = QString("%1, input %2").arg(place.name).arg(input).toStdString();
    watchdog.Arm(QString::fromStdString(where));
    try {
      Act();
      for (int frame = 0, frames = 1 + Below(40); frame < frames; ++frame) {
        Step();
        Answer();
      }
      double waited = 0;
      // Long enough for the longest animation that holds the controls, the lucky spin's.
      for (; waited < 30 && !HasWayOn(); waited += 0.1) {
        Engine::instance().Step(0.1);
        Answer();
      }
      ASSERT_TRUE(HasWayOn()) << where << ": no way on from "
                              << screen.Look().Print().toStdString();
    } catch (const std::exception& error) {
      FAIL() << where << ": " << error.what();
    }
    watchdog.Disarm();
    for (const QString& warning : TakeWarnings()) {
      if (qEnvironmentVariableIsSet("QUELLMOOR_FUZZ_TRACE")) {
        std::printf("logged %s\n", qUtf8Printable(warning.left(300)));
      }
    }
    // A player who has wandered off is brought back now and then, so that every place is tried.
    if (IsAt(place)) {
      away = 0;
    } else if (++away > 8 && !IsFinalDialogOpen()) {
      Open(place);
      away = 0;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Everywhere, RandomInput, testing::ValuesIn(AllPlaces()),
                         [](const auto& info) { return info.param.name.toStdString(); });

}  // namespace
}  // namespace quellmoor
