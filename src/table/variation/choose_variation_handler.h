#pragma once

#include "core/popups/popup_data.h"
#include "platform/ui/widgets.h"
#include "table/variation/select_variation_handler.h"

namespace quellmoor {

/// The dealer's picker at a dealer's-choice table: an entry for each game the server offers, a bar
/// that counts the time to choose down, and the choice sent to the server, which closes it.
class ChooseVariationHandler : public Component, public ReplyPopup {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Makes a `SelectVariationHandler`.
  SCENE_FIELD(QQmlComponent, selectVariationHandler)
  /// Where the entries go.
  SCENE_FIELD(QQuickItem, entriesParent)
  SCENE_FIELD(quellmoor::ui::Slider, timeSlider)

  std::vector<Ref<SelectVariationHandler>> selectVariations;
  /// Seconds.
  double currentTimer = 0;
  double maxTimer = 0;
  bool isTimerRunning = false;

  void Init(const ReplyEnvelope& reply) override { Open(reply); }
  /// Fills the picker from a "choose_variation" reply.
  void Open(const ReplyEnvelope& reply);
  void OnUIClick(const QString& action) override;
  /// Stops the count and lets no entry be touched again.
  void DisableClickButtons();

 private:
  void OnEnable() override;
  void Update() override;
  void ResponseManager(const ReplyEnvelope& reply);
};

}  // namespace quellmoor
