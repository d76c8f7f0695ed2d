/*
 * Turns a literal, markup or translation key into formatted text for the body item. Each source
 * ends in Show, which drops unchanged markup; Refresh then formats it, and LayOut hands it over
 * once the label is visible. Formatting goes on while hidden, so Text() stays current.
 */
#include "platform/ui/label.h"

#include "platform/device/localisation.h"

namespace quellmoor::ui {

void Label::SetMarkup(const QString& markup) {
  // While a template is being built, an empty text must not undo the key set beside it.
  if (markup.isEmpty() && !isComponentComplete()) return;
  // Forgetting the key and the subscription keeps a later language change or parameter from
  // overwriting this markup.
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
  // Stored even without a key, so parameters may be set before the key that uses them.
  parameters_[name] = value;
  if (!key_.isEmpty()) Translate();
}

void Label::componentComplete() {
  QQuickItem::componentComplete();
  // Connected only now, so that the properties set while building lead to the single Refresh
  // below.
  connect(this, &Label::sizeChanged, this, &Label::Refresh);
  connect(this, &Label::spritesChanged, this, &Label::Refresh);
  Refresh();
}

void Label::Translate() {
  QString markup = Localisation::instance().Translate(key_);
  for (const auto& [name, value] : parameters_.asKeyValueRange()) {
    // Literal keeps a value such as "<s>" from acting as a tag inside the translation.
    markup.replace('{' + name + '}', Literal(value));
  }
  Show(markup);
}

void Label::Show(const QString& markup) {
  if (markup == markup_) return;
  markup_ = markup;
  Refresh();
}

void Label::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  // Catches up on text that was formatted while the label was hidden; LayOut returns at once if
  // there is none.
  if (change == ItemVisibleHasChanged && data.boolValue) LayOut();
}

void Label::Refresh() {
  if (!isComponentComplete() || !body) return;
  formatted_ = FormatMarkup(markup_, size(), sprites());
  // Must come before LayOut, which skips text it has already handed over.
  laidOut_ = false;
  LayOut();
  Q_EMIT textChanged();
}

void Label::LayOut() {
  if (laidOut_ || !body || !isVisible()) return;
  laidOut_ = true;
  // Emptied first, so that no literal text is ever read as rich text, not even for a moment.
  const int format = formatted_.isRich ? Qt::RichText : Qt::PlainText;
  if (body->property("textFormat").toInt() != format) {
    body->setProperty("text", QString());
    body->setProperty("textFormat", format);
  }
  body->setProperty("text", formatted_.shown);
}

}  // namespace quellmoor::ui
