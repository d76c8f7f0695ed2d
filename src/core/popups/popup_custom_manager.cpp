/*
 * Closes through CloseUI on both paths, so a subclass overrides one method to change how.
 */
#include "core/popups/popup_custom_manager.h"

#include "platform/engine/engine.h"

namespace quellmoor {

void PopupCustomManager::OnUIClick(const QString& action) {
  if (action == "close") CloseUI();
}

void PopupCustomManager::Update() {
  if (Engine::instance().WasKeyPressed(Qt::Key_Escape)) CloseUI();
}

}  // namespace quellmoor
