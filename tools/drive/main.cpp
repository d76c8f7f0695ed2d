/*
 * Starts the game offscreen and lets a `Driver` serve commands from standard input while the event
 * loop runs. The options are checked before the application and the client are built. The driver
 * refers to the client, so it is made after it and destroyed before it.
 */
#include <QGuiApplication>

#include "app/command_line.h"
#include "drive/driver.h"
#include "platform/engine/resources.h"

int main(int argc, char** argv) {
  using namespace quellmoor;
  return RunProgram([&] {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Runs the game without a display, one command a line on standard input:\n"
        "  look | read NAME | count | shot FILE | wait SECONDS | set KEY VALUE\n"
        "  tap NAME | type NAME TEXT | slide NAME VALUE | key KEY | reveal NAME");
    parser.addOption({"size", "The window's size in pixels.", "WxH", "1280x720"});
    parser.addOption({"speed", "Multiplies the game's clock.", "N", "1"});
    parser.addOption({"seed", "Makes the game's own random choices repeatable.", "N"});
    const auto [settings, dataFolder] = ParseCommandLine(parser, argc, argv);

    const QStringList sides = parser.value("size").split('x');
    const QSize size(sides.value(0).toInt(), sides.value(1).toInt());
    const double speed = parser.value("speed").toDouble();
    // A missing or unreadable side becomes 0, so "1280" alone is refused here too.
    if (size.isEmpty()) throw std::runtime_error("--size must be WxH");
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(speed > 0 && speed <= 1000)) throw std::runtime_error("--speed must be 0 to 1000");

    RunWithoutDisplay();
    const QGuiApplication application(argc, argv);
    resources::Mount();
    Client client(settings, dataFolder, Peripherals::Real(settings, dataFolder));
    if (parser.isSet("seed")) Chance::instance().generator.seed(parser.value("seed").toUInt());
    const Driver driver(client, size, speed);
    return QGuiApplication::exec();
  });
}
