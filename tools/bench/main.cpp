/*
 * Runs the measurements against a local server and prints the figures. Measure fills a temporary
 * folder with a player's data, starts the server on it, times launches in child processes and then
 * runs the workload in this one. The empty window is measured first because its time and memory
 * set floors and limits for the game's own. Started with --launch, the program is one of those
 * children and goes to RunLaunch instead.
 */
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>

#include "app/command_line.h"
#include "bench/workload.h"
#include "core/constants.h"
#include "drive/inspector.h"
#include "platform/engine/resources.h"

namespace quellmoor {
namespace {

/// The logo's 2 s, the bar's last 0.5 s, and the 0.5 s until the connection is tested.
constexpr double kFixedWaitsMilliseconds = 3000;

void MakeReturningPlayer(const Stage& stage) {
  QDir().mkpath(stage.DataFolder());
  QFile id(stage.DataFolder() + "/device-id");
  id.open(QFile::WriteOnly);
  id.write("bench");

  SettingsStore store(stage.DataFolder());
  store.SetInt(Constants::IS_LOGGED_IN_WITH, 0);
  // The values stored once the tour and the lesson are done, so neither gets in the way of the
  // launch.
  store.SetInt(Constants::MAINMENU_TUTORIAL_PREF, 4);
  store.SetInt(Constants::HOLDEM_TUTORIAL_PREF, 1);
}

std::vector<Figure> Measure(bool quick) {
  // Declared before the server and so destroyed after it: the folder outlasts the process that
  // works on it.
  const QTemporaryDir folder;
  const Stage stage{folder.path()};
  MakeReturningPlayer(stage);
  QProcess server;
  server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  server.start("node", {QUELLMOOR_BENCH_DIR "/stage.js", stage.folder});
  // The server's first output is taken as the sign that it is ready, so its standard output has to
  // stay a pipe while its errors are forwarded.
  if (!server.waitForReadyRead()) throw std::runtime_error("the server did not start");

  const LaunchResult empty = MeasureLaunch(stage, "empty", quick ? 1 : 9);
  const LaunchResult first = MeasureLaunch(stage, "first", quick ? 1 : 9);
  // Each of these runs includes the 3 seconds of fixed waits, so there are fewer of them.
  const LaunchResult menu = MeasureLaunch(stage, "menu", quick ? 1 : 3);
  std::vector<Figure> figures{
      {"first_frame", "ms", first.milliseconds, empty.milliseconds, 2 * empty.milliseconds},
      {"launch_to_menu", "ms", menu.milliseconds, kFixedWaitsMilliseconds,
       1.15 * kFixedWaitsMilliseconds}};
  {
    // The order matters: the table frames open the table that the idle frames need and fill in
    // TableMegabytes(), and MeasurePopups leaves that table. The block ends the client before the
    // server is told to stop.
    Workload workload(stage);
    std::ranges::copy(workload.MeasureTableFrames(), std::back_inserter(figures));
    figures.push_back(workload.MeasureIdleFrames());
    // An empty window of 50 MB allows 125 MB; from 60 MB upwards the cap of 150 holds.
    figures.push_back({"memory", "MB", workload.TableMegabytes(), empty.megabytes,
                       std::min(2.5 * empty.megabytes, 150.0)});
    figures.push_back(workload.MeasurePopups());
    figures.push_back(workload.MeasureScenes());
    figures.push_back(workload.MeasureDecoding());
    figures.push_back(workload.MeasureGrowth(quick ? 2 : 100));
  }
  // The server gets the end of its input and then time to finish by itself.
  server.closeWriteChannel();
  server.waitForFinished();
  return figures;
}

}  // namespace
}  // namespace quellmoor

int main(int argc, char** argv) {
  using namespace quellmoor;
  return RunProgram([&] {
    // Comes before the QGuiApplication, which settles its platform when it is built.
    RunWithoutDisplay();
    const QGuiApplication application(argc, argv);
    resources::Mount();

    QCommandLineOption launch("launch", {}, "GOAL");
    QCommandLineOption stage("stage", {}, "DIR");
    launch.setFlags(QCommandLineOption::HiddenFromHelp);
    stage.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Measures the client at 1280 x 720 with the software renderer.");
    parser.addHelpOption();
    parser.addOptions({{"json", "One JSON object a line."},
                       {"quick", "Few repetitions: shows that it runs, not how fast."},
                       {"verbose", "The time of each popup and scene, on standard error."},
                       launch,
                       stage});
    parser.process(application);
    if (parser.isSet(launch)) return RunLaunch({parser.value(stage)}, parser.value(launch));

    // Silences the line that the workload logs for each popup and scene.
    if (!parser.isSet("verbose")) QLoggingCategory::setFilterRules("default.info=false");
    (parser.isSet("json") ? PrintJsonLines : PrintTable)(Measure(parser.isSet("quick")));
    return 0;
  });
}
