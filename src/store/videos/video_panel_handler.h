#pragma once

#include "core/codec/envelopes.h"
#include "platform/ui/widgets.h"
#include "store/videos/video_milestone.h"

namespace quellmoor {

/// Offers chips for a video: as the popup with today's milestones, or as a tile that opens it.
class VideoPanelHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, bodyText)
  OPTIONAL_SCENE_FIELD(quellmoor::ui::Slider, viewsSlider)
  /// Makes a `VideoMilestone`; needed with the bar.
  OPTIONAL_SCENE_FIELD(QQmlComponent, markerTemplate)

  void OnUIClick(const QString& action) override;

 private:
  void Awake() override;
  void OnEnable() override;

  void SetupSlider();
  void ResponseManager(const ReplyEnvelope& reply);
  void CompleteVideoReward();

  std::vector<Ref<VideoMilestone>> markers_;
};

}  // namespace quellmoor
