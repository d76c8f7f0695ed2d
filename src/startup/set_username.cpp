/*
 * Sets up the panel for a first name or a rename, checks the text and asks the server for the
 * name. The panel stays open until the reply: a failure shows the error and frees the button,
 * while a success updates the player and destroys the panel.
 */
#include "startup/set_username.h"

#include "core/game_manager.h"
#include "platform/device/settings_store.h"

namespace quellmoor {
namespace {

/// The key of the message that says why `name` cannot be asked for; null when it can.
const char* Objection(const QString& name) {
  // The cost applies to a rename alone. At a cost of 100, a player with 99 gems is refused before
  // the text is looked at, and one with 100 passes.
  const Player& player = LocalPlayer();
  if (player.HasUsername() && ParseLong(player.gems) < Configuration().amount_to_change_username) {
    return "insufficient_gems";
  }
  if (name.isEmpty()) return "enter_text_error";
  return name == "null" ? "invalid_text_error" : nullptr;
}

}  // namespace

void SetUsername::OnEnable() { Listen(Game().OnSocketResponse, &SetUsername::ResponseManager); }

void SetUsername::OpenPanel() {
  // Outside the main menu the widgets keep the look that the scene gave them.
  if (ActiveScene() != Constants::MAIN_MENU_SCENE) return;
  const bool rename = LocalPlayer().HasUsername();
  closeButton->setVisible(rename);
  titleText->SetTextKey(rename ? "username_old" : "username_new_title");
  hintText->setVisible(!rename);
  if (rename) {
    setButton->label->SetMarkup(QString::number(Configuration().amount_to_change_username) +
                                " <sprite=0>");
  } else {
    setButton->label->SetTextKey("ok");
  }
}

void SetUsername::OnUIClick(const QString& action) {
  if (action == "close") {
    Destroy(this);
  } else if (action == "setname") {
    SetUsernameInputField();
  }
}

// Filters the text while it is typed; SetUsernameInputField filters it once more before sending.
void SetUsername::OnChangeText() { inputField->SetText(CheckForValidString(inputField->Text())); }

void SetUsername::SetUsernameInputField() {
  if (!setButton->interactable()) return;  // the Enter key must not ask, and pay, twice
  const QString name = CheckForValidString(inputField->Text());
  if (const char* objection = Objection(name)) {
    return Popups().OpenGeneralMessage(GetLocalisedString(objection));
  }
  setButton->SetInteractable(false);
  Network().EmitData("setUsername", JsonValue::Object({{"args", name}}));
}

void SetUsername::ResponseManager(const ReplyEnvelope& reply) {
  if (!reply.success) {
    Network().DisplayErrors(reply);
    setButton->SetInteractable(true);
    return;
  }
  if (reply.event != "setUsername") return;

  // A later rename must not start the first visit over.
  const bool firstVisit = Constants::Get_MainMenu_Index() == 0;
  if (firstVisit) Stored().SetInt(Constants::MAINMENU_TUTORIAL_PREF, 1);
  Player& player = LocalPlayer();
  player.username = STRING_ParseAndGetValue(reply.response, "args");
  // The present balance is passed as the fallback for a reply without `updated_gems`.
  player.gems = STRING_ParseAndGetValue(reply.response, "updated_gems", player.gems);
  Popups().OpenGeneralMessage(GetLocalisedString("username_updated"));
  Game().updateChipsAndGemsAction(firstVisit ? "tutorial" : "");
  Destroy(this);
}

}  // namespace quellmoor
