#pragma once

#include <QColor>
#include <QImage>

#include <list>

#include "platform/engine/singletons.h"

namespace quellmoor::ui {

/// Turns the name of a picture into pixels, and remembers the latest ones. A name is the resource
/// path of an SVG file ("Icons/gem"), a character of the emoji font ("emoji:🎲"), or the result
/// of `Register`. An SVG file may hold emoji, written as in the avatars' files. Of the pictures
/// that nothing shows any more it keeps only the latest few megabytes; those on the screen cost
/// nothing more to keep, as they share their pixels.
class Sprites : public Singletons<Sprites> {
 public:
  Sprites();

  /// The picture within `size`, or stretched to it, multiplied by `tint`; null for an unknown name.
  QImage Render(const QString& name, QSize size, const QColor& tint = Qt::white,
                Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

  /// Keeps a downloaded portrait, cut to a disc like the game's own, and gives its name.
  QString Register(const QString& key, const QImage& portrait);

 private:
  struct Rendered {
    QString key;
    QImage image;
  };

  QImage Draw(const QString& name, QSize size, Qt::AspectRatioMode mode) const;
  /// Forgets the oldest pictures that only this holds, past the budget.
  void Trim();

  /// The most recently used first.
  std::list<Rendered> rendered_;
  QHash<QString, std::list<Rendered>::iterator> byKey_;
  QHash<QString, QImage> registered_;
};

}  // namespace quellmoor::ui
