#pragma once

#include <QQmlComponent>
#include <QQuickItem>

#include <functional>
#include <stdexcept>

/// Making, placing and destroying the objects of a scene. An object's position is its centre.
namespace quellmoor {

/// Runs on a new object before any of its components awake.
using Preparation = std::function<void(QQuickItem&)>;

/// Creates the template at resource `path` (without ".qml") under `parent`, which owns it. Throws
/// with the loader's message, which names a field that is left unwired.
QQuickItem* InstantiateItem(const QString& path, QQuickItem* parent, const Preparation& = {});
QQuickItem* InstantiateItem(QQmlComponent* source, QQuickItem* parent, const Preparation& = {});

/// Hides the object at once and frees it at the end of the frame. Null is ignored.
void Destroy(QQuickItem* item);
void DestroyChildren(QQuickItem* parent);

/// False for null and from `Destroy` on, also for everything inside the destroyed object.
bool IsAlive(const QObject* object);

/// `InstantiateItem` for a template whose root is a `T`.
template <class T = QQuickItem, class Source>
T* Instantiate(const Source& source, QQuickItem* parent) {
  QQuickItem* item = InstantiateItem(source, parent);
  if (auto* root = dynamic_cast<T*>(item)) return root;
  Destroy(item);
  throw std::runtime_error("a template's root is of the wrong type");
}

/// The first live `T` at or under `root`, in template order; `T` may be an interface.
template <class T>
T* FindIn(QQuickItem* root) {
  if (!IsAlive(root)) return nullptr;
  if (auto* found = dynamic_cast<T*>(root)) return found;
  for (QQuickItem* child : root->childItems()) {
    if (T* found = FindIn<T>(child)) return found;
  }
  return nullptr;
}

/// The nearest `T` above `item`; `T` may be an interface.
template <class T>
T* FindAbove(const QQuickItem* item) {
  for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
    if (auto* found = dynamic_cast<T*>(above)) return found;
  }
  return nullptr;
}

/// An offset whose y counts upward, in canvas units, whose y counts downward.
constexpr QPointF Offset(double right, double up) { return {right, -up}; }

/// On the canvas. An object that is moved must have no anchors and stand in no layout.
QPointF WorldPosition(const QQuickItem* item);
void SetWorldPosition(QQuickItem* item, QPointF position);

/// Relative to the centre of the parent.
QPointF LocalPosition(const QQuickItem* item);
void SetLocalPosition(QQuickItem* item, QPointF position);

enum class Keep { WorldPosition, LocalPosition };

/// Hands the object to a new owner, as its last child.
void Reparent(QQuickItem* item, QQuickItem* parent, Keep keep);

}  // namespace quellmoor
