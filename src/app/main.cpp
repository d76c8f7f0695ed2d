/*
 * Starts the game inside RunProgram, so a failure anywhere in the setup ends in status 1. Locals
 * are destroyed in reverse, so the pump goes before the client it steps, and the client before the
 * application.
 */
#include <QGuiApplication>

#include "app/client.h"
#include "app/command_line.h"
#include "platform/engine/frame_pump.h"
#include "platform/engine/resources.h"

int main(int argc, char** argv) {
  using namespace quellmoor;
  return RunProgram([&] {
    QCommandLineParser parser;
    parser.setApplicationDescription("Online poker.");
    const auto [settings, dataFolder] = ParseCommandLine(parser, argc, argv);

    const QGuiApplication application(argc, argv);
    resources::Mount();
    Client client(settings, dataFolder, Peripherals::Real(settings, dataFolder));
    client.Launch({1280, 720});
    const FramePump pump(client.GetEngine());
    return QGuiApplication::exec();
  });
}
