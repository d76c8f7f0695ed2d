#pragma once

#include "core/codec/envelopes.h"
#include "platform/engine/component.h"

namespace quellmoor {

/// The hand history: asks for the player's past hands, lists them, and opens the replay of the one
/// whose Play button is pressed.
class ActivityLogHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, loadingGO)
  SCENE_FIELD(QQuickItem, normalGO)
  /// Makes an `ActivityLogDataHandler`.
  SCENE_FIELD(QQmlComponent, activityLogDataHandler)
  SCENE_FIELD(QQuickItem, rowParent)

  void OnUIClick(const QString& action) override;

 private:
  void OnEnable() override;
  void Start() override;
  void ResponseManager(const ReplyEnvelope& reply);
  void ShowHands(const JsonValue& hands);
  void StoreHand(const JsonValue& hand);

  /// The rows listed so far, over every answer.
  int rows_ = 0;
};

}  // namespace quellmoor
