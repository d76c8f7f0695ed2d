#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// The popup that stands while the connection is lost.
class InternetAndSocketChecker : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnUIClick(const QString& action) override;

 private:
  void Start() override;
};

}  // namespace quellmoor
