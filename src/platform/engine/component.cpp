/*
 * Turns QML's item events and the engine's calls into the lifecycle callbacks. A completed
 * component hands itself to the engine, which then drives it, and changes of visibility meet in
 * FollowVisibility, the one place that sets `enabled_`.
 */
#include "platform/engine/component.h"

#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/guard.h"

namespace quellmoor {

void Component::OnUIClick(const QString&) {}

void Component::componentComplete() {
  QQuickItem::componentComplete();
  Engine::instance().Adopt(this);
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) FollowVisibility();
}

void Component::RunAwake() {
  Guarded(metaObject()->className(), [this] { Awake(); });
  // Set only after Awake, so that showing or hiding inside it does not fire OnEnable early.
  awake_ = true;
  FollowVisibility();
}

void Component::RunFrame() {
  Guarded(metaObject()->className(), [this] {
    // Marked before the call, so a Start that throws is not repeated. Start may also hide the
    // component, hence the second check.
    if (enabled_ && !std::exchange(started_, true)) Start();
    if (enabled_) Update();
  });
}

void Component::RunDestroy() {
  FollowVisibility();
  if (std::exchange(awake_, false)) Guarded(metaObject()->className(), [this] { OnDestroy(); });
}

void Component::FollowVisibility() {
  const bool enabled = awake_ && isVisible() && IsAlive(this);
  // The new state is stored before the callback, so a nested change compares against it and
  // OnEnable and OnDisable alternate.
  if (std::exchange(enabled_, enabled) == enabled) return;
  if (!enabled) subscriptions_.clear();
  Guarded(metaObject()->className(), [&] { enabled ? OnEnable() : OnDisable(); });
}

}  // namespace quellmoor
