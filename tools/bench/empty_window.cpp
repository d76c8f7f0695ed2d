// The benchmark's floor: an empty Qt Quick window, with nothing of the game linked in or mounted.
// It prints its resident megabytes when its first frame is shown, and ends.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>

#include "bench/resident.h"

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQmlApplicationEngine qml;
  qml.loadData("import QtQuick\nWindow { width: 1280; height: 720; visible: true }");
  auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().value(0));
  if (!window) return EXIT_FAILURE;
  QObject::connect(window, &QQuickWindow::frameSwapped, [] {
    std::printf("%f\n", quellmoor::ResidentMegabytes());
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
  });
  return QGuiApplication::exec();
}
