#pragma once

#include "core/popups/popup_data.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// How a Sit-n-Go ended for the local player: the place, the prize and the experience, and the
/// choice between leaving the table and staying to watch.
class SitngoWinnerPopup : public Component, public ReplyPopup {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, popupTransform)
  SCENE_FIELD(quellmoor::ui::Label, rankText)
  SCENE_FIELD(quellmoor::ui::Label, rankText_1)
  SCENE_FIELD(quellmoor::ui::Label, prizeText)
  SCENE_FIELD(quellmoor::ui::Label, expText)
  /// Shown with a prize.
  SCENE_FIELD(QQuickItem, winningGO)
  /// Shown without one.
  SCENE_FIELD(QQuickItem, loosingGO)
  SCENE_FIELD(quellmoor::ui::Picture, badgeImage)
  /// For the first place, the second, and every place below.
  SCENE_VALUE(QStringList, badgeSprite)
  SCENE_FIELD(quellmoor::ui::Button, spectateButton)

  void Init(const ReplyEnvelope& reply) override { OpenPopup(reply); }
  void OpenPopup(const ReplyEnvelope& reply);
  void OnUIClick(const QString& action) override;
};

}  // namespace quellmoor
