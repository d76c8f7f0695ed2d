/*
 * Drives the shared motions through tweens: counting amounts, opening and closing popups, and
 * flying chips. The functions start their tweens and return at once, and completion handlers
 * destroy closed popups and landed chips. The items passed in therefore have to outlast the call.
 */
#include "core/animations.h"

#include "core/texts.h"
#include "platform/engine/chance.h"
#include "platform/engine/component.h"

namespace quellmoor {
namespace {

constexpr double kPopupSeconds = 0.3;
constexpr double kPopupSpring = 0.2;
/// Below it a shrinking panel is hidden: the spring swings past 0 several times on its way there,
/// and Qt's software renderer can crash on a picture drawn mirrored or at a scale so close to 0.
constexpr double kVanishingScale = 0.02;

// Both amount animations end up here and differ only in `format`. Halfway from 100 to 200 the
// label shows 150.
void Count(qint64 from, qint64 to, ui::Label* text, bool wantAnimation, bool symbol,
           QString (*format)(qint64)) {
  const auto show = [=](double progress) {
    const double value = std::lerp(static_cast<double>(from), static_cast<double>(to), progress);
    // A double holds whole numbers exactly only up to 2^53, so the last frame formats `to` itself
    // and not the interpolated value.
    text->SetText((symbol ? "$" : "") + format(progress < 1 ? WholePart(std::round(value)) : to));
  };
  if (!text) throw std::logic_error("missing object");
  // A count still running on this label would go on overwriting the new one, so it is stopped
  // first, even when the amount is shown at once.
  tween::Kill(text, "count");
  if (wantAnimation) {
    tween::Value(text, 0, 1, 1, show, "count");
  } else {
    show(1);
  }
}

}  // namespace

void CoinsAnimation(qint64 from, qint64 to, ui::Label* text, bool wantAnimation, bool symbol) {
  Count(from, to, text, wantAnimation, symbol, CoinsFormat_Short);
}

void CoinsAnimation_Long(qint64 from, qint64 to, ui::Label* text, bool wantAnimation, bool symbol) {
  Count(from, to, text, wantAnimation, symbol, CoinFormat_Long);
}

void OpenPopup(QQuickItem* panel) {
  tween::Scale(panel, 1, kPopupSeconds).SetEase(tween::OutElastic(kPopupSpring));
  panel->setScale(0.7);
}

void ClosePopup(QQuickItem* panel) {
  // Visibility is set again at each change of scale: 0.05 shows the panel, while 0.01 and -0.1
  // hide it.
  QObject::connect(panel, &QQuickItem::scaleChanged, panel,
                   [panel] { panel->setVisible(panel->scale() >= kVanishingScale); });
  tween::Scale(panel, 0, kPopupSeconds)
      .SetEase(tween::OutElastic(kPopupSpring))
      .OnComplete(panel, [panel] { Destroy(FindAbove<Component>(panel)); });
  // A disabled item takes no input, so a second click cannot start another close while the panel
  // shrinks.
  panel->setEnabled(false);
}

Sequence InstantiateRotatingChipsAndMoveTowards(QQmlComponent* coin, QPointF position,
                                                QQuickItem* coinParent, const QQuickItem* target,
                                                int count) {
  constexpr double kScatter = 150;
  Sequence flight(coinParent);
  for (int i = 0; i < count; ++i) {
    QQuickItem* chip = Instantiate(coin, coinParent);
    SetWorldPosition(chip, position + RandomInUnitSphere());
    flight.Insert(0, tween::Move(chip, position + RandomInUnitSphere() * kScatter, 0.5));
    // The chips scatter together until 0.5 s, rest until 1 s and then leave 0.1 s apart. With ten
    // chips the last one leaves at 1.9 s and lands at 2.4 s.
    flight.Insert(1 + i * 0.1, tween::Move(chip, WorldPosition(target), 0.5)
                                   .SetEase(QEasingCurve::Linear)
                                   .OnComplete(chip, [chip] { Destroy(chip); }));
  }
  return flight;
}

}  // namespace quellmoor
