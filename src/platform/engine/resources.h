#pragma once

#include <QStringList>

/// The bundled files. A resource's path is its place under resources/, without the extension.
namespace quellmoor::resources {

/// Opens the bundle that lies beside the program. Throws when it is missing.
void Mount();

bool HasTemplate(const QString& path);

/// The paths of the templates in `folder` ("Scenes/") and all folders below it, sorted.
QStringList TemplatesIn(const QString& folder);

/// The paths of the pictures in `folder` ("Avatars/"), ordered so that "2" comes before "10".
QStringList PicturesIn(const QString& folder);

/// The content of the file `name`, extension included. Throws when there is none.
QByteArray Read(const QString& name);

}  // namespace quellmoor::resources
