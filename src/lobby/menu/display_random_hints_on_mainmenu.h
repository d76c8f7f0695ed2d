#pragma once

#include "core/popups/loading_manager.h"

namespace quellmoor {

/// Shows one of the server's hints for the main menu.
class DisplayRandomHintsOnMainmenu : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, hintText)

 private:
  void Start() override { ShowRandomHint(*hintText, "main_menu"); }
};

}  // namespace quellmoor
