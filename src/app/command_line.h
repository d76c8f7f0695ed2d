#pragma once

#include <QCommandLineParser>

#include <functional>

#include "core/build_settings.h"

namespace quellmoor {

struct Launch {
  BuildSettings settings;
  QString dataFolder;
};

/// Adds the options that every program of the client has to `parser`, parses the arguments and
/// reads the settings file; "--help" and "--version" end the process. It needs no display.
Launch ParseCommandLine(QCommandLineParser& parser, int argc, char** argv);

/// Runs a program's body; an exception ends it with one line on standard error and status 1.
int RunProgram(const std::function<int()>& body);

}  // namespace quellmoor
