#pragma once

#include "core/codec/envelopes.h"

/// What the lower folders need of screens that are built above them. A screen's component derives
/// from its interface; callers find it with `FindInScene`, which gives null where it is absent.
namespace quellmoor {

namespace ui {
class Label;
}

class MainMenu {
 public:
  /// Where rewards fly to.
  virtual ui::Label* ChipsText() const = 0;
  virtual ui::Label* GemsText() const = 0;
  virtual void LoadInterfaceAfterOneTimePromo() = 0;

 protected:
  ~MainMenu() = default;
};

class MainMenuTour {
 public:
  virtual void StartTutorial() = 0;
  /// Does nothing while the tour is not running.
  virtual void NextStage() = 0;

 protected:
  ~MainMenuTour() = default;
};

class FriendsPanel {
 public:
  virtual void Init() = 0;
  virtual void UpdateListing() = 0;
  virtual void CloseUI() = 0;

 protected:
  ~FriendsPanel() = default;
};

class FriendRequestPrompt {
 public:
  virtual void Init(const JsonValue& profile) = 0;

 protected:
  ~FriendRequestPrompt() = default;
};

}  // namespace quellmoor
