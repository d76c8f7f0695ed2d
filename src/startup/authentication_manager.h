#pragma once

#include "core/codec/envelopes.h"
#include "core/registry/player.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// Signs the player in, by the stored login type or by a button, and leads on to the main menu or
/// back to the player's table.
class AuthenticationManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// The line that offers free chips for a Facebook sign-in.
  SCENE_FIELD(quellmoor::ui::Label, fbLoginChips)
  SCENE_FIELD(QQuickItem, appleLoginButtonGO)

  void OnUIClick(const QString& action) override;

 private:
  void OnEnable() override;
  void Start() override { SignInOrOfferButtons(); }

  Routine SignInOrOfferButtons();
  void SignIn(LoginType type);
  Routine Click_Me_Facebook_Login();
  Routine Click_Me_Apple_Login();
  Routine ConnectAndLogIn(LoginType type);
  void ResponseManager(const ReplyEnvelope& reply);

  Routine signingIn_;
};

}  // namespace quellmoor
