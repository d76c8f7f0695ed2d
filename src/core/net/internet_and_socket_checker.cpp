/*
 * Announces the reconnecting when the popup starts; "retry" starts over from the server listings
 * and removes the popup.
 */
#include "core/net/internet_and_socket_checker.h"

#include "core/game_manager.h"

namespace quellmoor {

void InternetAndSocketChecker::Start() {
  Popups().OpenGeneralMessage(GetLocalisedString("reconnecting"));
}

void InternetAndSocketChecker::OnUIClick(const QString& action) {
  if (action != "retry") return;
  Game().DisconnectedFromTheServer();
  Destroy(this);
}

}  // namespace quellmoor
