#pragma once

#include "platform/motion/tween.h"
#include "platform/ui/label.h"

class QQmlComponent;

/// The motions that all screens share.
namespace quellmoor {

/// Counts `text` from `from` to `to` in 1 s, or shows `to` at once; `symbol` puts "$" in front.
void CoinsAnimation(qint64 from, qint64 to, ui::Label* text, bool wantAnimation, bool symbol);
/// The same with every digit written out.
void CoinsAnimation_Long(qint64 from, qint64 to, ui::Label* text, bool wantAnimation, bool symbol);

/// Springs a popup's panel open from a scale of 0.7.
void OpenPopup(QQuickItem* panel);
/// Shrinks the panel away, then destroys the popup: the nearest component around the panel.
void ClosePopup(QQuickItem* panel);

/// Scatters `count` copies of `coin` about `position` and then flies them to `target`.
Sequence InstantiateRotatingChipsAndMoveTowards(QQmlComponent* coin, QPointF position,
                                                QQuickItem* coinParent, const QQuickItem* target,
                                                int count);

}  // namespace quellmoor
