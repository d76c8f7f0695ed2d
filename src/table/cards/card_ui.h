#pragma once

#include "platform/engine/component.h"
#include "platform/net/json_value.h"
#include "platform/ui/label.h"

namespace quellmoor {

/// One card on the screen: a face, the back, or the hint at the cards that a better hand needs.
class CardUI : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString sprite READ Sprite NOTIFY cardNumberChanged)

 public:
  SCENE_FIELD(QQuickItem, mainCard)
  SCENE_FIELD(QQuickItem, zoomTransform)
  // Only the template of the hint card has these.
  OPTIONAL_SCENE_FIELD(QQuickItem, possibleCard)
  OPTIONAL_SCENE_FIELD(QQmlComponent, possibleCardTemplate)
  OPTIONAL_SCENE_FIELD(QQuickItem, possibleCardParent)
  OPTIONAL_SCENE_FIELD(quellmoor::ui::Label, possibleHintText)

  /// The card code; 0 is face down.
  OBSERVABLE(int, cardNumber, SetCardNumber)
  OBSERVABLE(bool, dimmed, SetDimmed)
  OBSERVABLE(bool, glowing, SetGlowing)

  /// A new card that springs up as the last one under `parent`.
  static CardUI* Deal(QQmlComponent* cardTemplate, int code, QQuickItem* parent);

  /// The face, or the back for a code that names no card.
  QString Sprite() const;

  void OpenCard(int code);
  /// Shows the face that the template has set.
  void OpenCardForTutorial() { OpenCard(cardNumber()); }
  void OpenPossibleCard(const JsonValue& needCards);

  void NormalColorCards() { SetDimmed(false); }
  void DarkColorCards();
  void HighlightCard(bool zoom);
  void HighlightCardForTutorial();
  void RemoveGlow() { SetGlowing(false); }

 private:
  void ShowHintView(bool hint);
};

using CardList = std::vector<Ref<CardUI>>;

/// A card code, bare or quoted. Throws when it is no number.
int CardCode(const JsonValue& code);

/// Highlights the first of `cards` that shows `code`, if any does.
void HighlightFirst(const CardList& cards, int code, bool zoom);

}  // namespace quellmoor
