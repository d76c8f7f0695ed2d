/*
 * Shows one offered game and, when tapped, sends it to the server as the dealer's choice.
 */
#include "table/variation/select_variation_handler.h"

#include "core/game_manager.h"
#include "table/variation/choose_variation_handler.h"

namespace quellmoor {

void SelectVariationHandler::Init(int index, const QString& name, const QString& hint,
                                  ChooseVariationHandler* variationHandler) {
  typeIndex = index;
  nameText->SetText(name);
  hintText->SetText(hint);
  for (int j = 0; j < icons.size(); ++j) icons[j]->setVisible(j == index);
  variationHandler_ = variationHandler;
  setVisible(true);
}

void SelectVariationHandler::OnButtonClick() {
  Sounds().Play();
  // Locks the whole picker before sending, so that a second tap cannot send another choice.
  variationHandler_->DisableClickButtons();
  // The request counts from 1: the first entry, index 0, is sent as 1.
  Network().EmitData("select_variation", JsonValue::Object({{"selected", typeIndex + 1}}));
}

}  // namespace quellmoor
