#pragma once

#include <QImage>
#include <QStringList>

#include <functional>
#include <optional>

#include "platform/engine/routine.h"
#include "platform/net/json_value.h"

namespace quellmoor {

class FacebookService {
 public:
  virtual ~FacebookService() = default;

  virtual bool IsInitialised() const = 0;
  /// Gives whether it worked. `onGameShown` is told when Facebook's own screens hide the game
  /// (false) and show it again (true); it is kept for the run.
  virtual Pending<bool> Initialise(std::function<void(bool)> onGameShown) = 0;
  virtual void ActivateApp() = 0;

  /// The user's id; nothing when the login was cancelled or failed.
  virtual Pending<std::optional<QString>> LogIn(const QStringList& readPermissions) = 0;
  /// A GET on the graph; null when it gave no result.
  virtual Pending<JsonValue> Get(const QString& graphPath) = 0;
  /// A null image on an error.
  virtual Pending<QImage> GetPicture(const QString& graphPath) = 0;
};

struct AppleAccount {
  QString userId;
  QString displayName;
  /// Empty on success.
  QString error;
};

class AppleSignIn {
 public:
  virtual ~AppleSignIn() = default;
  virtual Pending<AppleAccount> LogIn() = 0;
};

}  // namespace quellmoor
