#pragma once

#include <QSize>
#include <QString>

/// Measurements that need a process of their own: the benchmark starts itself again for each.
namespace quellmoor {

inline constexpr QSize kBenchWindow(1280, 720);

/// The stage's folder holds the settings file and the returning player's data.
struct Stage {
  QString SettingsFile() const { return folder + "/settings.json"; }
  QString DataFolder() const { return folder + "/player"; }

  QString folder;
};

struct LaunchResult {
  double milliseconds;
  double megabytes;
};

/// The median over `runs` processes, each timed from its start to `goal`: "empty" (the first frame
/// of an empty Qt Quick window, a program of its own), "first" (the game's first frame) or "menu".
LaunchResult MeasureLaunch(const Stage& stage, const QString& goal, int runs);

/// The body of such a process of the game.
int RunLaunch(const Stage& stage, const QString& goal);

}  // namespace quellmoor
