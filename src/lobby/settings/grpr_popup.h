#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// Asks for consent to the terms and the privacy policy. Only accepting closes it.
class GRPRPopup : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnUIClick(const QString& action) override;
};

}  // namespace quellmoor
