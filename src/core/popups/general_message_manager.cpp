/*
 * Shows a shortened message, moves it up for the given duration and then destroys it.
 */
#include "core/popups/general_message_manager.h"

#include "core/texts.h"
#include "platform/motion/tween.h"

namespace quellmoor {

Routine GeneralMessageManager::Init(QString message, double duration) {
  constexpr double kRise = 300;
  messageText->SetText(Shortened(message));
  // The target is relative to where the popup starts.
  co_await tween::MoveLocal(this, LocalPosition(this) + Offset(0, kRise), duration);
  Destroy(this);
}

}  // namespace quellmoor
