/*
 * Times launches from the parent process and holds the code that its children run. MeasureLaunch
 * starts one process a run and takes the child's first output as the end of the launch. RunLaunch,
 * in the child, opens the game and prints its resident megabytes at the first frame shown in the
 * wanted scene. That line is both the signal and the memory figure, so a child must print nothing
 * before it on standard output.
 */
#include "bench/launches.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>

#include <cstdio>

#include "app/client.h"
#include "app/settings_file.h"
#include "bench/report.h"
#include "bench/resident.h"
#include "core/constants.h"
#include "platform/engine/frame_pump.h"

namespace quellmoor {
namespace {

int ReportAtFrame(QQuickWindow& window, std::function<bool()> reached) {
  QObject::connect(&window, &QQuickWindow::frameSwapped, [reached] {
    if (!reached()) return;
    std::printf("%f\n", ResidentMegabytes());
    // _Exit flushes no buffers, so without this the line would be lost when standard output is a
    // pipe.
    std::fflush(stdout);
    std::_Exit(0);
  });
  return QGuiApplication::exec();
}

}  // namespace

LaunchResult MeasureLaunch(const Stage& stage, const QString& goal, int runs) {
  std::vector<double> milliseconds;
  std::vector<double> megabytes;
  for (int i = 0; i < runs; ++i) {
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    if (goal == "empty") {
      child.start(QCoreApplication::applicationDirPath() + "/quellmoor-bench-empty");
    } else {
      child.start(QCoreApplication::applicationFilePath(),
                  {"--launch", goal, "--stage", stage.folder});
    }
    // False when the child ends without output or stays silent for the default 30 seconds.
    if (!child.waitForReadyRead()) {
      throw std::runtime_error("a launch failed: " + child.readAllStandardError().toStdString());
    }
    milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    megabytes.push_back(child.readLine().trimmed().toDouble());
    child.waitForFinished();
  }
  // The two medians are taken apart, so they may come from different runs.
  return {Percentile(milliseconds, 0.5), Percentile(megabytes, 0.5)};
}

int RunLaunch(const Stage& stage, const QString& goal) {
  const BuildSettings settings = ReadSettingsFile(stage.SettingsFile());
  Client client(settings, stage.DataFolder(), Peripherals::Real(settings, stage.DataFolder()));
  client.Launch(kBenchWindow);
  const FramePump pump(client.GetEngine());
  // Any goal but "menu" is met at the logo.
  const QString scene = goal == "menu" ? Constants::MAIN_MENU_SCENE : Constants::LOGO_SCENE;
  return ReportAtFrame(client.GetEngine().Window(), [scene] { return ActiveScene() == scene; });
}

}  // namespace quellmoor
