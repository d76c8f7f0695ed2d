#pragma once

#include "core/codec/envelopes.h"
#include "platform/motion/animator.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// A gift box that opens for gems; the server decides what is in it.
class SpecialGiftHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// Has the trigger "open" and the states "display" and "idle".
  SCENE_FIELD(quellmoor::Animator, animator)
  /// The button with the price, and the box itself.
  SCENE_FIELD(quellmoor::ui::Button, gemsBtn)
  SCENE_FIELD(quellmoor::ui::Button, clickBtn)
  SCENE_FIELD(quellmoor::ui::Button, closeGift)
  SCENE_FIELD(quellmoor::ui::Label, gemsRequiredText)
  // What was won. Each one's parent is its row.
  SCENE_FIELD(quellmoor::ui::Label, chipsText)
  SCENE_FIELD(quellmoor::ui::Label, gemsText)

  void OnUIClick(const QString& action) override;
  /// For the opening animation, once the lid is off.
  Q_INVOKABLE void DisplayReward();

 private:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void OpenSpecialGift();
  void OnGiftReceived(const ReplyEnvelope& reply);
  void OfferAnother();
};

}  // namespace quellmoor
