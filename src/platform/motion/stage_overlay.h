#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/motion/cue.h"

namespace quellmoor {

/// One step of a tutorial. Its children are the cues that entering it fires.
class Stage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_CLASSINFO("DefaultProperty", "cues")

 public:
  SCENE_VALUE(QString, name)
  /// Seconds after which the next stage follows by itself; 0 waits for `NextStage`.
  SCENE_VALUE(double, duration)
  SCENE_LIST(quellmoor::Cue, cues)
};

/// Walks through the stages that a template lists. Leaving a stage drops its unfired cues.
class StageOverlay : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_CLASSINFO("DefaultProperty", "stages")

 public:
  SCENE_LIST(quellmoor::Stage, stages)
  SCENE_VALUE(bool, startsByItself)
  /// Empty while no tutorial runs.
  OBSERVABLE(QString, activeStageName, SetActiveStageName)

  void StartAt(int stage);
  /// Past the last stage the tutorial stops. Does nothing while none runs.
  Q_INVOKABLE void NextStage();
  void Stop() { StartAt(kNone); }

  /// The share of the stages that has been entered; 0 exactly while no tutorial runs.
  double Progress() const;
  /// Whether the active stage has no cue left to fire; true while none runs.
  bool HasFiredAllCues() const { return unfiredCues_ == 0; }

 private:
  static constexpr int kNone = -1;

  void Start() override;

  int active_ = kNone;
  int unfiredCues_ = 0;
  std::vector<Timer> scheduled_;
};

}  // namespace quellmoor
