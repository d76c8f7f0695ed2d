#pragma once

#include "platform/net/json_value.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// Downloads, one after the other, the listings that the client keeps for the run.
class StartManager : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, sliderText)
  SCENE_FIELD(quellmoor::ui::Slider, updateSlider)

 private:
  void Awake() override;
  void Start() override;

  Routine StartFacebook();
  Routine GetListings();
  Routine GetHintsForLoadingAndMainMenu();
  void UpdateSlider(double value);
};

}  // namespace quellmoor
