/*
 * Runs the player's betting turn: it reads a prompt, then either answers it at once from a toggle
 * set beforehand or shows the offers on the buttons and the raise slider. The methods share
 * prompt_ and raiseRange, so the prompt is parsed before anything is shown and the range is set
 * before the slider's amount is worked out. The slider counts steps, not chips.
 */
#include "table/table_manager.h"

namespace quellmoor {
namespace {

// Holds a size tag and so goes to SetMarkup, while the plain result of HintText goes to SetText.
QString ButtonText(const QString& key, qint64 amount) {
  return GetLocalisedString(key) + " <size=25>" + Chips(amount);
}

QString HintText(const QString& key, qint64 amount) {
  return GetLocalisedString(key) + ' ' + Chips(amount);
}

}  // namespace

void TableManager::UpdatePromptOnTurn(const JsonValue& prompt) {
  elements->raiseSlider->SetValue(0);
  prompt_ = BettingPrompt(prompt);
  if (!SendPreselectedAction()) {
    if (prompt_.check) turnHintText->SetText(GetLocalisedString("check_or_bet"));
    ShowCallOffer();
    ShowRaiseOffer();
    UpdateTurnPanelButtons();
  }
  // Done whether or not an action was sent, so a choice made in advance answers one prompt at
  // most.
  SwitchOffToggles();
}

// The first match wins. Check-or-fold folds when there is a bet to call and otherwise checks; the
// call toggle checks if it can, then calls, then goes all in. A toggle that does not fit, such as
// check alone against a bet, gives false and leaves the choice to the buttons.
bool TableManager::SendPreselectedAction() {
  NetworkController& requests = *networkController;
  const bool checkOrFold = checkFoldToggle->isOn();
  const bool callAnything = callToggle->isOn();

  if (allinToggle->isOn()) {
    requests.Click_Me_AllIn();
  } else if (foldToggle->isOn() || (checkOrFold && prompt_.call)) {
    requests.Click_Me_Fold();
  } else if ((checkOrFold || checkToggle->isOn() || callAnything) && prompt_.check) {
    requests.Click_Me_Check();
  } else if (callAnything && prompt_.call) {
    requests.Click_Me_Call();
  } else if (callAnything && prompt_.all_in) {
    requests.Click_Me_AllIn();
  } else {
    return false;
  }
  return true;
}

void TableManager::ShowCallOffer() {
  if (!prompt_.call) return;
  turnHintText->SetText(HintText("call_for", prompt_.callAmount));
  callButton->label->SetMarkup(ButtonText("call", prompt_.callAmount));
}

void TableManager::ShowRaiseOffer() {
  if (!prompt_.raise) return elements->raisePanel->setVisible(false);
  const auto range = RaiseRange::Parse(prompt_.raiseText, bigBlindForRaiseSlider);
  if (!range) return;

  raiseRange = *range;
  ui::Slider& slider = *elements->raiseSlider;
  // When all-in is offered it takes one extra position at the end: a last step of 8 gives a slider
  // from 0 to 9, with 9 for all-in.
  slider.SetRange(0, static_cast<double>(range->LastStep()) + (prompt_.all_in ? 1 : 0));
  slider.SetValue(static_cast<double>(range->FirstStep()));
  ShowRaiseAmount();
  elements->raiseMaxText->SetText(Chips(range->max));
  // Comes after the slider is set, because RaiseSliderTextOnValuesChanged turns this text on.
  elements->raiseTextOnPanel->setVisible(false);
  AssignRaisePanelExtraButtons();
  elements->raisePanel->setVisible(true);
}

void TableManager::AssignRaisePanelExtraButtons() {
  const qint64 stack = LocalPlayer().coins.toLongLong();
  // With a stack of 500, a least raise of 100 and a pot of 150, the full pot can be pressed but
  // the half pot, 75, cannot.
  const auto offer = [stack](ui::Button* button, const char* key, qint64 amount, qint64 least) {
    button->label->SetMarkup("<size=70%>" + GetLocalisedString(key) + "</size>\n" +
                             CoinsFormat_Short(amount));
    button->SetInteractable(stack >= amount && amount >= least);
  };
  // The amount is its own minimum here, so only the stack decides.
  offer(extraButtons_AllinButton, "allin", prompt_.allInAmount, prompt_.allInAmount);
  offer(extraButtons_FullPotButton, "fullpot", tablePot, raiseRange.min);
  offer(extraButtons_HalfPotButton, "halfpot", tablePot / 2, raiseRange.min);
  offer(extraButtons_BetPotButton, "threetimesbet", CheckedMultiply(3, raiseRange.min), 0);
}

void TableManager::UpdateTurnPanelButtons() {
  // When a raise is offered as well, all-in is reached through the slider and needs no button.
  const bool onlyAllIn = prompt_.all_in && !prompt_.raise;
  foldButton->setVisible(prompt_.fold);
  checkButton->setVisible(prompt_.check);
  callButton->setVisible(prompt_.call);
  raiseButton->setVisible(prompt_.raise);
  all_inButton->setVisible(onlyAllIn);
  turnHintGO->setVisible(prompt_.check || prompt_.call || prompt_.all_in);
  if (onlyAllIn) {
    turnHintText->SetText(HintText("allin_for", prompt_.allInAmount));
    all_inButton->label->SetMarkup(ButtonText("allin", prompt_.allInAmount));
  }
  // Undoes the lock that sending the previous action put on the buttons.
  networkController->AllActionButtonsState(true);

  if (Game().gameStates != GameStates::PLAYING) return HideActionPanels();
  playPanel->setVisible(prompt_.fold);
  nonplayPanel->setVisible(!prompt_.fold);
  EnableTogglesForAllinFold();
}

void TableManager::RaiseSliderTextOnValuesChanged() {
  Game().PlayVibration(VibrationType::PEEK);
  Sounds().Play("coins_slider");
  ui::Slider& slider = *elements->raiseSlider;
  const auto firstStep = static_cast<double>(raiseRange.FirstStep());
  // Positions below the first step jump up to it, but 0 stays: with a first step of 4, 2 becomes
  // 4.
  if (slider.value() > 0 && slider.value() < firstStep) slider.SetValue(firstStep);
  ShowRaiseAmount();
  elements->raiseTextOnPanel->setVisible(true);
}

void TableManager::ShowRaiseAmount() {
  const ui::Slider& slider = *elements->raiseSlider;
  const qint64 step = WholePart(slider.value());
  // The test for a step above 0 keeps a slider at rest on 0 from counting as all-in when its
  // maximum is 0 too.
  allInOnRaiseSlider = prompt_.all_in && step > 0 && slider.value() == slider.maxValue();
  // At all-in the amount keeps its former value, so check allInOnRaiseSlider before using it.
  if (!allInOnRaiseSlider) raiseSliderAmount = step == 0 ? 0 : raiseRange.AmountAt(step);

  const QString amount =
      allInOnRaiseSlider ? GetLocalisedString("allin") : Chips(raiseSliderAmount);
  elements->raiseSliderText->SetText(amount);
  elements->raiseTextOnPanelText->SetText(amount);
  raiseButton->label->SetMarkup(allInOnRaiseSlider ? amount : ButtonText("bet", raiseSliderAmount));
  elements->allInParticleGO->setVisible(allInOnRaiseSlider);
}

void TableManager::ShowPreActions() {
  elements->waitingText->setVisible(false);
  if (IsTable(TableType::lucky7) || IsTable(TableType::blackjack)) return;
  // The flags may arrive in the middle of the player's turn, and the two panels share a place.
  nonplayPanel->setVisible(!playPanel->isVisible());
  EnableTogglesForAllinFold();
}

void TableManager::HideActionPanels() {
  playPanel->setVisible(false);
  nonplayPanel->setVisible(false);
  HideBlackjackPanels();
}

void TableManager::EnableTogglesForAllinFold() {
  const bool allInOrFold = IsTable(TableType::allinorfold);
  for (ui::Toggle* toggle : {allinToggle, foldToggle}) toggle->setVisible(allInOrFold);
  for (ui::Toggle* toggle : {checkFoldToggle, checkToggle, callToggle}) {
    toggle->setVisible(!allInOrFold);
  }
}

void TableManager::SwitchOffToggles() {
  // Hidden toggles are included, since SendPreselectedAction asks whether a toggle is on, not
  // whether it is visible.
  for (ui::Toggle* toggle : {checkFoldToggle, checkToggle, callToggle, allinToggle, foldToggle}) {
    toggle->SetOn(false);
  }
}

}  // namespace quellmoor
