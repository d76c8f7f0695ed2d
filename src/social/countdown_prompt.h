#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

/// What the friend request, the table invitation and the challenge notice share: they chime when
/// they come, count ten seconds down on their line, and then end by themselves.
class CountdownPrompt : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  static constexpr double kSeconds = 10;

  SCENE_FIELD(quellmoor::ui::Label, autoDeclineText)

 protected:
  /// Plays "alert", starts the count anew and shows the prompt.
  void StartCountdown();
  /// Once, when the count has run out.
  virtual void TimeUp() = 0;
  /// The line under the prompt; `seconds` is what is left, truncated.
  virtual void ShowSecondsLeft(int seconds);

 private:
  void Update() override;

  double autoDeclineTimer_ = 0;
  bool running_ = false;
};

}  // namespace quellmoor
