/*
 * Creates a dialog in the engine's system layer, fills in its texts and passes the tapped button's
 * action to the caller's answer.
 */
#include "platform/ui/system_dialog.h"

#include "platform/engine/engine.h"

namespace quellmoor::ui {

void SystemDialog::Open(const QString& path, const QString& title, const QString& message,
                        Answer answer) {
  auto* dialog = Instantiate<SystemDialog>(path, Engine::instance().SystemLayer());
  dialog->SetTitle(title);
  dialog->SetMessage(message);
  dialog->answer_ = std::move(answer);
}

void SystemDialog::OnUIClick(const QString& action) {
  Destroy(this);
  // The answer may be empty; a tap then only closes the dialog.
  if (answer_) answer_(action);
}

}  // namespace quellmoor::ui
