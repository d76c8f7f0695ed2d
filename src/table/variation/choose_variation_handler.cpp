/*
 * Offers the dealer the games that the server lists and counts down the time to choose. Open adds
 * an entry for each game and starts the count, which Update carries on. A tapped entry calls
 * DisableClickButtons and sends the choice itself; the picker then waits for ResponseManager to
 * remove it.
 */
#include "table/variation/choose_variation_handler.h"

#include "core/game_manager.h"

namespace quellmoor {

void ChooseVariationHandler::OnEnable() {
  Listen(Game().OnSocketResponse, &ChooseVariationHandler::ResponseManager);
}

void ChooseVariationHandler::Open(const ReplyEnvelope& reply) {
  const JsonValue response = reply.response;
  // The count may open partly spent: a "current_timer" of 12 with a "timer" of 20 starts the bar
  // at 12 of 20.
  currentTimer = FLOAT_ParseAndGetValue(response, "current_timer");
  maxTimer = FLOAT_ParseAndGetValue(response, "timer");
  timeSlider->SetRange(0, maxTimer);
  timeSlider->SetValue(currentTimer);

  selectVariations.clear();
  isTimerRunning = true;
  int i = 0;
  for (const JsonValue& entry : response["var_types"]) {
    const QString type = entry.Text();
    auto* row = Instantiate<SelectVariationHandler>(selectVariationHandler.get(), entriesParent);
    row->Init(i++, GetLocalisedString(type), GetLocalisedString(type + "_hint"), this);
    selectVariations.emplace_back(row);
  }
}

void ChooseVariationHandler::Update() {
  // Running out only stops the bar. The picker stays until a reply or "close" removes it.
  if (currentTimer <= 0 || !isTimerRunning) return;
  currentTimer -= DeltaTime();
  timeSlider->SetValue(currentTimer);
}

void ChooseVariationHandler::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close") Destroy(this);
}

void ChooseVariationHandler::DisableClickButtons() {
  isTimerRunning = false;
  for (SelectVariationHandler* entry : selectVariations) entry->button->SetInteractable(false);
}

void ChooseVariationHandler::ResponseManager(const ReplyEnvelope& reply) {
  if (!reply.success) {
    Network().DisplayErrors(reply);
    // Only the overlay goes: the error just shown, and this picker, stay.
    Game().LoadingPopupState(false, false);
  } else if (reply.event == "select_variation") {
    isTimerRunning = false;
    Destroy(this);
  } else if (reply.event == "variationNeedReset") {
    Destroy(this);
  }
}

}  // namespace quellmoor
