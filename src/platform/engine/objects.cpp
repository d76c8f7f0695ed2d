/*
 * Creates, destroys and places items on top of the engine. Positions are converted between an
 * item's centre, used by callers, and its top left corner, used by Qt Quick. A null item or parent
 * raises a logic_error through Existing, except in Destroy and IsAlive, which accept null.
 */
#include "platform/engine/objects.h"

#include "platform/engine/engine.h"

namespace quellmoor {
namespace {

template <class Item>
Item& Existing(Item* item) {
  if (!item) throw std::logic_error("missing object");
  return *item;
}

QPointF Centre(const QQuickItem* item) {
  return {Existing(item).width() / 2, Existing(item).height() / 2};
}

}  // namespace

QQuickItem* InstantiateItem(const QString& path, QQuickItem* parent, const Preparation& prepare) {
  return InstantiateItem(&Engine::instance().Template(path), parent, prepare);
}

QQuickItem* InstantiateItem(QQmlComponent* source, QQuickItem* parent, const Preparation& prepare) {
  return Engine::instance().Create(Existing(source), Existing(parent), prepare);
}

void Destroy(QQuickItem* item) {
  if (IsAlive(item)) Engine::instance().Doom(*item);
}

void DestroyChildren(QQuickItem* parent) {
  for (QQuickItem* child : Existing(parent).childItems()) Destroy(child);
}

bool IsAlive(const QObject* object) {
  // Without an engine nothing counts as alive, so late callers get an answer during shutdown.
  return object && Engine::HasInstance() && !Engine::instance().IsDoomed(object);
}

QPointF WorldPosition(const QQuickItem* item) {
  return Existing(item).mapToItem(Engine::instance().Canvas(), Centre(item));
}

void SetWorldPosition(QQuickItem* item, QPointF position) {
  const QQuickItem& parent = Existing(Existing(item).parentItem());
  item->setPosition(parent.mapFromItem(Engine::instance().Canvas(), position) - Centre(item));
}

QPointF LocalPosition(const QQuickItem* item) {
  // An item 20 wide at x 50 in a parent 100 wide gives 50 + 10 - 50 = 10, right of the parent's
  // centre.
  return Existing(item).position() + Centre(item) - Centre(Existing(item).parentItem());
}

void SetLocalPosition(QQuickItem* item, QPointF position) {
  Existing(item).setPosition(position + Centre(Existing(item).parentItem()) - Centre(item));
}

void Reparent(QQuickItem* item, QQuickItem* parent, Keep keep) {
  const bool world = keep == Keep::WorldPosition;
  // Read before the parent changes, since both kinds of position depend on it.
  const QPointF position = world ? WorldPosition(item) : LocalPosition(item);
  item->setParentItem(&Existing(parent));
  item->setParent(parent);
  // Setting the parent it already has would leave the item at its old place among the children, so
  // it is moved to the end here.
  if (QQuickItem* last = parent->childItems().last(); last != item) item->stackAfter(last);
  world ? SetWorldPosition(item, position) : SetLocalPosition(item, position);
}

}  // namespace quellmoor
