#include "core/popups/general_message_manager.h"

#include "platform/motion/tween.h"

namespace quellmoor {

Routine GeneralMessageManager::Init(QString message, double duration) {
  constexpr double kRise = 300;
  // A message can be a code that the server made up; one line's worth of it is all that is read.
  constexpr int kLongest = 200;
  if (message.size() > kLongest) message = message.left(kLongest - 1) + QChar(u'\u2026');
  messageText->SetText(message);
  co_await tween::MoveLocal(this, LocalPosition(this) + Offset(0, kRise), duration);
  Destroy(this);
}

}  // namespace quellmoor
