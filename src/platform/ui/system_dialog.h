#pragma once

#include <functional>

#include "platform/engine/component.h"

namespace quellmoor::ui {

/// A dialog above the whole game, which stands where a phone would show a screen of its own.
/// Any of its buttons closes it.
class SystemDialog : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using Answer = std::function<void(const QString& action)>;

  OBSERVABLE(QString, title, SetTitle)
  OBSERVABLE(QString, message, SetMessage)

  static void Open(const QString& path, const QString& title, const QString& message,
                   Answer answer = {});

  void OnUIClick(const QString& action) override;

 private:
  Answer answer_;
};

}  // namespace quellmoor::ui
