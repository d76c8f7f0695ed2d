/*
 * Shows one card as a face, the back or a hint, and animates it. `OpenCard` and `OpenPossibleCard`
 * fill their view and let `ShowHintView` swap it for the other. Highlighting and dimming are
 * separate from that: they work through the `glowing` and `dimmed` properties and the scale of
 * `zoomTransform`.
 */
#include "table/cards/card_ui.h"

#include "core/codec/bx_utility.h"
#include "core/texts.h"
#include "platform/motion/tween.h"
#include "table/cards/hand_ranks.h"

namespace quellmoor {
namespace {

constexpr double kZoom = 1.3;

// The low four bits hold the rank. Ranks 0 and 15 and types outside 0 to 3 name no card, so code 0
// ends up as the back in `Sprite`.
bool NamesACard(int code) {
  const int rank = code & 15;
  return CardTypeString(code) >= 0 && CardTypeString(code) <= 3 && rank >= 1 && rank <= 14;
}

// The type decides what is left open: "number" fixes the rank, "color" fixes the suit, and "any"
// shows both. Another type leaves the label as it was.
void DescribeNeededCard(ui::Label& text, const QString& type, int code) {
  const QString any =
      "<size=15><color=grey>" + GetLocalisedString("any_card") + "</color></size>\n";
  // The lower bound of 0 keeps a negative number out of the sprite tag.
  const QString suit = QString("<sprite=%1>").arg(std::max(CardTypeString(code), 0));
  if (type == "number") {
    text.SetMarkup(any + CardNumber(code));
  } else if (type == "color") {
    text.SetMarkup(any + suit);
  } else if (type == "any") {
    text.SetMarkup(CardNumber(code) + "\n<size=20>" + suit);
    text.setProperty("verticalAlign", static_cast<int>(Qt::AlignBottom));
  }
}

}  // namespace

CardUI* CardUI::Deal(QQmlComponent* cardTemplate, int code, QQuickItem* parent) {
  auto* card = Instantiate<CardUI>(cardTemplate, parent);
  card->OpenCard(code);
  card->mainCard->setScale(0.4);
  // `OutBack` runs a little past full size before settling, which gives the spring.
  tween::Scale(card->mainCard, 1, 0.25).SetEase(QEasingCurve::OutBack);
  return card;
}

QString CardUI::Sprite() const {
  const int code = cardNumber();
  if (!NamesACard(code)) return "Cards/back";
  return QString("Cards/%1/%2").arg(CardTypeString(code)).arg(CardNumber(code).toLower());
}

void CardUI::OpenCard(int code) {
  Show();
  SetCardNumber(code);
  ShowHintView(false);
}

void CardUI::OpenPossibleCard(const JsonValue& needCards) {
  // One line for each rank is the most that a hint can usefully say.
  constexpr int kMostLines = 13;
  int lines = 0;
  for (const JsonValue& needed : needCards) {
    if (lines++ == kMostLines) break;
    const JsonValue first = needCards.At(0);
    // Pattern and type come from the first entry and hold for the whole hint; just the card code
    // is read from each entry.
    possibleHintText->SetText(GetHandTypeText(STRING_ParseAndGetValue(first, "pattern")));
    const Ref text = FindIn<ui::Label>(Instantiate(possibleCardTemplate.get(), possibleCardParent));
    DescribeNeededCard(*text, STRING_ParseAndGetValue(first, "type"),
                       INT_ParseAndGetValue(needed, "card"));
  }
  Show();
  ShowHintView(true);
}

void CardUI::DarkColorCards() {
  SetDimmed(true);
  RemoveGlow();
  // A card that won a side pot need not be part of the next pot's hand.
  tween::Kill(zoomTransform);
  // Set after the running tween is stopped, which would otherwise go on changing the scale.
  zoomTransform->setScale(1);
}

// A zoomed card stays at 1.3 until `DarkColorCards` or `HighlightCardForTutorial` resets it;
// `NormalColorCards` and `RemoveGlow` leave the scale alone.
void CardUI::HighlightCard(bool zoom) {
  if (zoom) tween::Scale(zoomTransform, kZoom, 0.2);
  NormalColorCards();
  SetGlowing(true);
  ShowHintView(false);
}

void CardUI::HighlightCardForTutorial() {
  HighlightCard(false);
  zoomTransform->setScale(1);
  tween::Scale(zoomTransform, 1.1, 0.5).SetLoops(5).OnComplete(this, [this] {
    // Returns the card to its natural size, whatever scale the last pulse ended on.
    zoomTransform->setScale(1);
  });
}

void CardUI::ShowHintView(bool hint) {
  mainCard->setVisible(!hint);
  if (possibleCard) possibleCard->setVisible(hint);
}

int CardCode(const JsonValue& code) { return ParseInt(TextForm(code)); }

void HighlightFirst(const CardList& cards, int code, bool zoom) {
  const auto card = std::ranges::find(cards, code, [](CardUI* each) { return each->cardNumber(); });
  if (card != cards.end()) (*card)->HighlightCard(zoom);
}

}  // namespace quellmoor
