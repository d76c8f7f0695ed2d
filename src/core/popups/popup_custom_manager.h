#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// A popup with nothing to decide: "close" and the back key destroy it.
class PopupCustomManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  void OnUIClick(const QString& action) override;
  virtual void CloseUI() { Destroy(this); }

 protected:
  void Update() override;
};

}  // namespace quellmoor
