#pragma once

#include <memory>

#include "core/codec/envelopes.h"

/// How an opener hands a popup its data: the popup's component derives from the matching interface.
namespace quellmoor {

struct Player;

class SeatPopup {
 public:
  virtual void OpenPanel(int seatIndex) = 0;

 protected:
  ~SeatPopup() = default;
};

class PlayerPopup {
 public:
  virtual void OpenProfile(std::shared_ptr<Player> player) = 0;

 protected:
  ~PlayerPopup() = default;
};

/// A popup that shows what one reply says.
class ReplyPopup {
 public:
  virtual void Init(const ReplyEnvelope& reply) = 0;

 protected:
  ~ReplyPopup() = default;
};

class LanguageChoicePopup {
 public:
  QString langCode;

 protected:
  virtual ~LanguageChoicePopup() = default;
};

}  // namespace quellmoor
