/*
 * A row is filled through `UpdateIcons` after it is created, and its press then opens the
 * confirmation for that language.
 */
#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

/// One row of the language list.
class LanguageHolder : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Picture, flagImg)
  SCENE_FIELD(quellmoor::ui::Label, flagNameText)
  SCENE_FIELD(QQuickItem, selectedGO)

  void UpdateIcons(const QString& langCode);
  void OnUIClick(const QString& action) override;

 private:
  // Empty until `UpdateIcons` has run.
  QString langCode_;
};

}  // namespace quellmoor
