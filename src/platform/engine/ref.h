#pragma once

#include <QList>
#include <QPointer>

#include <stdexcept>

#include "platform/engine/checked.h"

namespace quellmoor {

/// A pointer to an object that someone else owns. It turns null when the object is freed, and
/// throws instead of following null.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object) {}

  T* get() const { return static_cast<T*>(object_.data()); }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!object_) throw std::logic_error("missing object");
    return *get();
  }

 private:
  QPointer<QObject> object_;
};

/// The objects that a template lists for a field. A bad index throws.
template <class T>
class SceneList : public QList<T*> {
 public:
  T* operator[](qint64 index) const { return At(static_cast<const QList<T*>&>(*this), index); }
};

}  // namespace quellmoor
