#include "platform/ui/label.h"

#include "platform/device/localisation.h"

namespace quellmoor::ui {

void Label::SetMarkup(const QString& markup) {
  // While a template is being built, an empty text must not undo the key set beside it.
  if (markup.isEmpty() && !isComponentComplete()) return;
  key_.clear();
  languageChange_.reset();
  Show(markup);
}

void Label::SetTextKey(const QString& key) {
  if (key == key_) return;
  key_ = key;
  languageChange_ = Localisation::instance().languageChanged.Subscribe([this] { Translate(); });
  Translate();
}

void Label::SetParameter(const QString& name, const QString& value) {
  if (parameters_.contains(name) && parameters_[name] == value) return;
  parameters_[name] = value;
  if (!key_.isEmpty()) Translate();
}

void Label::componentComplete() {
  QQuickItem::componentComplete();
  connect(this, &Label::sizeChanged, this, &Label::Refresh);
  connect(this, &Label::spritesChanged, this, &Label::Refresh);
  Refresh();
}

void Label::Translate() {
  QString markup = Localisation::instance().Translate(key_);
  for (const auto& [name, value] : parameters_.asKeyValueRange()) {
    markup.replace('{' + name + '}', Literal(value));
  }
  Show(markup);
}

void Label::Show(const QString& markup) {
  if (markup == markup_) return;
  markup_ = markup;
  Refresh();
}

void Label::Refresh() {
  if (!isComponentComplete() || !body) return;
  const FormattedText formatted = FormatMarkup(markup_, size(), sprites());
  // Emptied first, so that no literal text is ever read as rich text, not even for a moment.
  const int format = formatted.isRich ? Qt::RichText : Qt::PlainText;
  if (body->property("textFormat").toInt() != format) {
    body->setProperty("text", QString());
    body->setProperty("textFormat", format);
  }
  body->setProperty("text", formatted.shown);
  plain_ = formatted.plain;
  Q_EMIT textChanged();
}

}  // namespace quellmoor::ui
