#pragma once

#include "lobby/reading_popup.h"

namespace quellmoor {

/// The inbox. The server sends no mail, so all it shows stands in its template.
class InboxHandler : public ReadingPopup {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace quellmoor
