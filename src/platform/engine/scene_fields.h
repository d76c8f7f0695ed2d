#pragma once

#include <QQmlListProperty>

#include "platform/engine/ref.h"

// The members through which a template and its C++ class meet. Use them in a public section.

/// An object that the template must hand over: a template that omits it fails to load.
#define SCENE_FIELD(Type, name)                                    \
  Q_PROPERTY(Type* name MEMBER name NOTIFY name##Changed REQUIRED) \
  ::quellmoor::Ref<Type> name;                                     \
  Q_SIGNAL void name##Changed();

/// An object that the template may hand over.
#define OPTIONAL_SCENE_FIELD(Type, name)                  \
  Q_PROPERTY(Type* name MEMBER name NOTIFY name##Changed) \
  ::quellmoor::Ref<Type> name;                            \
  Q_SIGNAL void name##Changed();

/// A list of objects: `name: [first, second]`.
#define SCENE_LIST(Type, name)                                \
  Q_PROPERTY(QQmlListProperty<Type> name READ name##Property) \
  ::quellmoor::SceneList<Type> name;                          \
  QQmlListProperty<Type> name##Property() { return {this, &name}; }

/// A plain value that the template sets and the class reads.
#define SCENE_VALUE(Type, name, ...)                     \
  Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed) \
  Type name{__VA_ARGS__};                                \
  Q_SIGNAL void name##Changed();

/// A value that either side may set and that the template can bind its look to.
#define OBSERVABLE(Type, name, Setter, ...)                         \
  Q_PROPERTY(Type name READ name WRITE Setter NOTIFY name##Changed) \
 private:                                                           \
  Type name##_{__VA_ARGS__};                                        \
                                                                    \
 public:                                                            \
  Type name() const { return name##_; }                             \
  void Setter(const Type& value) {                                  \
    if (name##_ == value) return;                                   \
    name##_ = value;                                                \
    Q_EMIT name##Changed();                                         \
  }                                                                 \
  Q_SIGNAL void name##Changed();
