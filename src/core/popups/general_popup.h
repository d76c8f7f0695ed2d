#pragma once

#include "core/popups/popup_handler.h"
#include "platform/engine/component.h"
#include "platform/ui/label.h"

namespace quellmoor {

/// The dialog that stops play: a blocked account, a second login, an update or maintenance.
class GeneralPopup : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, popupTransform)
  SCENE_FIELD(quellmoor::ui::Label, titleText)
  SCENE_FIELD(quellmoor::ui::Label, bodyText)
  SCENE_FIELD(quellmoor::ui::Label, buttonText)
  /// The `PopupType`, by which the template picks its picture.
  OBSERVABLE(int, popupType, SetPopupType)

  void OpenGeneralPopup(PopupType type);
  void OnUIClick(const QString& action) override;
};

/// Opens the mail program with a message to support; the ids of device and player end the subject.
void WriteToSupport(const QString& topic, const QString& body = {});

}  // namespace quellmoor
