/*
 * Finds the toggle above it and that toggle's label, paints the label once without a sound, and
 * then clicks and repaints on each change until this component is destroyed.
 */
#include "core/sound/toggle_color_changer.h"

#include "core/sound/sound_manager.h"
#include "platform/engine/guard.h"
#include "platform/ui/toggle.h"

namespace quellmoor {

void ToggleColorChanger::Awake() {
  const Ref<ui::Toggle> toggle = FindAbove<ui::Toggle>(this);
  const Ref<ui::Label> label = FindIn<ui::Label>(toggle);
  const auto paint = [=, this] { label->SetColor(toggle->isOn() ? color : Qt::white); };
  paint();
  connect(toggle, &ui::Toggle::isOnChanged, this, [paint] {
    Guarded("ToggleColorChanger", [&] {
      Sounds().Play();
      paint();
    });
  });
}

}  // namespace quellmoor
