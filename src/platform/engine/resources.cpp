/*
 * Registers a resource bundle that lies in the program's own directory, then tests, lists and
 * reads files by paths under ":/". The bundle's files can be found only once Mount has succeeded.
 */
#include "platform/engine/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QResource>

#include <algorithm>
#include <stdexcept>

namespace quellmoor::resources {

void Mount() {
  // Both statics are set once, so a repeated call registers nothing again, and after a failure
  // each further call throws too.
  static const QString bundle = QCoreApplication::applicationDirPath() + "/quellmoor.rcc";
  static const bool mounted = QResource::registerResource(bundle);
  if (!mounted) throw std::runtime_error("cannot open " + bundle.toStdString());
}

bool HasTemplate(const QString& path) { return QFile::exists(":/" + path + ".qml"); }

QStringList TemplatesIn(const QString& folder) {
  QStringList paths;
  for (QDirIterator files(":/" + folder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
       files.hasNext();) {
    paths.append(files.next().mid(qstrlen(":/")).chopped(qstrlen(".qml")));
  }
  paths.sort();
  return paths;
}

QStringList PicturesIn(const QString& folder) {
  QStringList paths;
  for (const QFileInfo& file : QDir(":/" + folder).entryInfoList({"*.svg"})) {
    // The folder is joined to the name as it stands, so it must end in a slash.
    paths.append(folder + file.completeBaseName());
  }
  // Shorter paths come first: "Avatars/2" has 9 characters and "Avatars/10" has 10.
  std::sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return paths;
}

QByteArray Read(const QString& name) {
  QFile file(":/" + name);
  if (!file.open(QFile::ReadOnly)) throw std::runtime_error("no resource " + name.toStdString());
  return file.readAll();
}

}  // namespace quellmoor::resources
