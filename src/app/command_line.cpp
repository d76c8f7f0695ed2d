/*
 * Turns the process arguments into settings and a data folder, and gives a program one place where
 * exceptions become an exit status. ParseCommandLine belongs inside the body passed to RunProgram,
 * because its errors are thrown.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>

#include "app/settings_file.h"

namespace quellmoor {

Launch ParseCommandLine(QCommandLineParser& parser, int argc, char** argv) {
  // Qt allows one application object at a time. This one dies on return, so the caller can create
  // its own afterwards.
  const QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName("Quellmoor");
  QCoreApplication::setApplicationVersion(QUELLMOOR_VERSION);

  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption({"config", "The JSON settings file.", "FILE"});
  parser.addOption({"data", "The folder for what is stored on this device.", "DIR",
                    QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)});
  parser.process(application);

  if (!parser.isSet("config")) throw std::runtime_error("--config FILE is required");
  return {ReadSettingsFile(parser.value("config")), parser.value("data")};
}

int RunProgram(const std::function<int()>& body) try {
  return body();
} catch (const std::exception& error) {
  std::fprintf(stderr, "quellmoor: %s\n", error.what());
  return 1;
}

}  // namespace quellmoor
