/*
 * Declares a seat popup whose slider counts steps above the table's minimum, not chips; the
 * private helpers convert between the two.
 */
#pragma once

#include "core/popups/popup_data.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// Lets the player choose how many chips to bring to a seat.
class BuyIntoGame : public Component, public SeatPopup {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, mainChipsText)
  SCENE_FIELD(quellmoor::ui::Label, mainGemText)
  SCENE_FIELD(quellmoor::ui::Label, buyInCoinsText)
  SCENE_FIELD(quellmoor::ui::Label, minCoinsText)
  SCENE_FIELD(quellmoor::ui::Label, maxCoinsText)
  SCENE_FIELD(quellmoor::ui::Slider, buyInSlider)
  SCENE_FIELD(quellmoor::ui::Button, playBtn)
  SCENE_FIELD(quellmoor::ui::Button, buyBtn)

  void OpenPanel(int seatIndex) override;
  void OnUIClick(const QString& action) override;
  Q_INVOKABLE void OnUdateBuyInCoinsSlider();
  Q_INVOKABLE void PlaySoundOnSlide();

 private:
  void OnEnable() override;
  void ResponseManager(const ReplyEnvelope& reply);

  qint64 StepsUpTo(qint64 chips) const;
  // The minimum plus the slider's whole steps: position 3 with a minimum of 100 and a step of 10
  // is 130.
  qint64 BuyIn() const;
  void TakeSeat();

  // Sent with the request and compared with the reply to tell whether to close.
  int seatIndex_ = 0;
  qint64 minCoins_ = 0;
  /// The chips of one slider step.
  qint64 step_ = 0;
};

}  // namespace quellmoor
