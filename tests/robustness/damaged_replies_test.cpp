#include <QFile>

#include <chrono>

#include "robustness/reply_mutator.h"
#include "robustness/robustness_test.h"
#include "robustness/watchdog.h"

namespace quellmoor {
namespace {

/// The resident memory of the process, in megabytes.
double ResidentMegabytes() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  return statm.readAll().split(' ').value(1).toDouble() * 4096 / (1 << 20);
}

/// The replies of a batch, each cut short, for a failure's message.
std::string Shown(const std::vector<JsonValue>& replies) {
  std::string shown;
  for (const JsonValue& reply : replies) shown += "\n  " + reply.Print().left(400).toStdString();
  return shown;
}

using DamagedReplies = RobustnessTest;

// Real replies, damaged, in batches of a few and now and then out of order, at every place. After
// each batch the table has played them all and its gate is open again, nothing escaped, the
// window holds a bounded number of objects and the memory a bounded amount.
TEST_P(DamagedReplies, LeaveTheClientWhole) {
  const Place& place = GetParam();
  // 100,000 in all for the long form, spread over the places.
  const int total = IsFullRun() ? 100000 / static_cast<int>(AllPlaces().size()) + 1 : 48;
  const std::vector<JsonValue> replies = RepliesFor(place);
  ASSERT_FALSE(replies.empty());
  ReplyMutator mutator(static_cast<unsigned>(qHash(place.name)));
  Watchdog watchdog(60);
  Open(place);
  const double memoryAtStart = ResidentMegabytes();
  const int objectsAtStart = screen.CountObjects();
  const auto started = std::chrono::steady_clock::now();

  int fed = 0, reopened = 0;
  for (int batch = 0; fed < total; ++batch) {
    const QString where = QString("%1, batch %2").arg(place.name).arg(batch);
    const std::string at = where.toStdString();
    std::vector<JsonValue> sent;
    for (int i = 0, n = 1 + mutator.Below(6); i < n; ++i) {
      const JsonValue& real = replies[mutator.Below(static_cast<int>(replies.size()))];
      sent.push_back(mutator.OneIn(5) ? real : mutator.Damage(real));
    }
    mutator.Disorder(sent);
    const double memory = ResidentMegabytes();
    watchdog.Arm(where + QString::fromStdString(Shown(sent)));
    try {
      for (const JsonValue& reply : sent) {
        const auto replyStart = std::chrono::steady_clock::now();
        Deliver(mutator.Payload(reply, Network().encDec));
        Step(mutator.Below(4));
        // QUELLMOOR_FUZZ_SLOW names each reply that takes the client more than a second.
        if (qEnvironmentVariableIsSet("QUELLMOOR_FUZZ_SLOW") &&
            std::chrono::steady_clock::now() - replyStart > std::chrono::seconds(1)) {
          std::printf("slow at %s: %s\n", at.c_str(), qUtf8Printable(reply.Print().left(300)));
        }
      }
      ASSERT_TRUE(Drain(120)) << at << ": the gate stays closed with "
                              << Network().gameResponseQueue.size() << " replies waiting, after "
                              << Shown(sent);
    } catch (const std::exception& error) {
      FAIL() << at << ": " << error.what();
    }
    watchdog.Disarm();
    fed += static_cast<int>(sent.size());
    TakeWarnings();

    ASSERT_LT(screen.CountObjects(), objectsAtStart + 20000) << at << ", after " << Shown(sent);
    ASSERT_LT(ResidentMegabytes(), memoryAtStart + 1500) << at;
    if (qEnvironmentVariableIsSet("QUELLMOOR_FUZZ_SLOW") && ResidentMegabytes() > memory + 50) {
      std::printf("memory at %s: %.0f MB after %s\n", at.c_str(), ResidentMegabytes(),
                  Shown(sent).c_str());
    }
    if (!IsAt(place) && !IsFinalDialogOpen()) {
      ++reopened;
      watchdog.Arm(where + ", reopening");
      Open(place);
      watchdog.Disarm();
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%s: %d damaged replies in %.1f s, left and reopened %d times\n",
              qUtf8Printable(place.name), fed, seconds, reopened);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, DamagedReplies, testing::ValuesIn(AllPlaces()),
                         [](const auto& info) { return info.param.name.toStdString(); });

}  // namespace
}  // namespace quellmoor
