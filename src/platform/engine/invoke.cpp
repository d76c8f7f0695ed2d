/*
 * Finds a method by name and number of arguments on an object or on those above it, and calls it
 * through Qt's meta-object system. The search and the call run inside one guard, so a missing
 * method and a bad argument are both logged.
 */
#include "platform/engine/invoke.h"

#include <QMetaMethod>
#include <QQuickItem>

#include <array>

#include "platform/engine/guard.h"
#include "platform/engine/objects.h"

namespace quellmoor {
namespace {

QMetaMethod FindMethod(const QObject& object, const QByteArray& name, qsizetype parameterCount) {
  const QMetaObject& type = *object.metaObject();
  // Inherited methods have the lower indices, so counting down finds the most derived match first.
  for (int i = type.methodCount() - 1; i >= 0; --i) {
    const QMetaMethod method = type.method(i);
    if (method.name() == name && method.parameterCount() == parameterCount) return method;
  }
  return {};
}

void Call(QObject& object, const QMetaMethod& method, QVariantList arguments) {
  std::vector<void*> values{nullptr};  // the first is the result, which nobody wants
  for (int i = 0; i < arguments.size(); ++i) {
    // Converted before its address is taken, since a conversion may replace the storage. The list
    // is a copy, so the caller's arguments stay as they were.
    if (!arguments[i].convert(method.parameterMetaType(i))) {
      throw std::invalid_argument("an argument is of the wrong type");
    }
    values.push_back(arguments[i].data());
  }
  QMetaObject::metacall(&object, QMetaObject::InvokeMetaMethod, method.methodIndex(),
                        values.data());
}

QObject* Above(const QObject* object) {
  // An item climbs by what shows it, which may differ from what owns it.
  const auto* item = qobject_cast<const QQuickItem*>(object);
  return item ? item->parentItem() : object->parent();
}

}  // namespace

void InvokeUpward(QObject* from, const QString& method, const QVariantList& arguments) {
  if (!IsAlive(from)) return;
  const QByteArray name = method.toUtf8();
  Guarded(name.constData(), [&] {
    for (QObject* object = from; object; object = Above(object)) {
      const QMetaMethod found = FindMethod(*object, name, arguments.size());
      if (found.isValid()) return Call(*object, found, arguments);
    }
    throw std::logic_error("no component has this method");
  });
}

}  // namespace quellmoor
