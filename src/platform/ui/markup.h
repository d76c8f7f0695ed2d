#pragma once

#include <QStringList>

/// The game's own text tags: <size=25> or <size=70%>, <color=#rrggbb[aa]> or <color=name>, <s>, and
/// <sprite=0>. They may nest, overlap and stay unclosed. Nothing else is a tag.
namespace quellmoor::ui {

/// Protects text from a player or the server, so that it can be joined into markup.
QString Literal(QString text);

struct FormattedText {
  /// As a player reads it.
  QString plain;
  /// For Qt's text item: rich text exactly when `isRich`.
  QString shown;
  bool isRich = false;
};

/// `sprites` holds the pictures that <sprite=N> counts through.
FormattedText FormatMarkup(const QString& markup, double fontSize, const QStringList& sprites);

}  // namespace quellmoor::ui
