#pragma once

#include <QColor>
#include <QMap>
#include <QQuickItem>

#include "platform/engine/notification.h"
#include "platform/engine/scene_fields.h"
#include "platform/ui/markup.h"

namespace quellmoor::ui {

/// A text on screen. It shows what was set last: a literal text, markup, or a translation.
/// While hidden it only remembers the text, and lays it out once it is shown.
class Label : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(LabelBase)
  Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
  Q_PROPERTY(QString markup READ Markup WRITE SetMarkup NOTIFY textChanged)
  Q_PROPERTY(QString textKey READ TextKey WRITE SetTextKey NOTIFY textChanged)

 public:
  /// The Qt text item that draws it.
  SCENE_FIELD(QQuickItem, body)
  OBSERVABLE(QColor, color, SetColor, Qt::white)
  OBSERVABLE(double, size, SetSize, 30)
  /// The pictures that <sprite=N> counts through.
  OBSERVABLE(QStringList, sprites, SetSprites)

  /// As a player reads it, without tags.
  QString Text() const { return formatted_.plain; }
  QString Markup() const { return markup_; }
  QString TextKey() const { return key_; }

  /// Shown as it is, whatever it holds.
  void SetText(const QString& text) { SetMarkup(Literal(text)); }
  /// With the tags of markup.h. Join text from outside into it through `Literal`.
  void SetMarkup(const QString& markup);
  /// The translation of `key`, which may hold tags and parameters, and follows the language.
  void SetTextKey(const QString& key);
  /// Puts the literal `value` in place of "{name}" in the translation.
  void SetParameter(const QString& name, const QString& value);

 Q_SIGNALS:
  void textChanged();

 private:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void Translate();
  void Show(const QString& markup);
  void Refresh();
  /// Hands the formatted text to `body`, if it is shown and has not had it yet.
  void LayOut();

  QString markup_;
  FormattedText formatted_;
  bool laidOut_ = true;
  QString key_;
  QMap<QString, QString> parameters_;
  Subscription languageChange_;
};

}  // namespace quellmoor::ui
