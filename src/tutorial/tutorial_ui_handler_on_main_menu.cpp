/*
 * Drives the main-menu tour: each callback sets the typed text, the continue button, the hints and
 * the stacking order for its stage. The tour moves on at a continue tap, a NextStage call or a
 * successful bonus claim, and then hides the button if the new stage is kClickStage. UpdateText
 * keeps its typing in typing_ and brings the button back at the end. Lifting is plain z order that
 * outlasts a stage, so later callbacks or EndTour must lower the elements again.
 */
#include "tutorial/tutorial_ui_handler_on_main_menu.h"

#include "core/game_manager.h"
#include "core/texts.h"
#include "platform/device/settings_store.h"
#include "platform/ui/markup.h"
#include "tutorial/typewriter.h"

namespace quellmoor {
namespace {

// A text of 99 units takes (99 + 1) * 0.01 = 1 second of scaled time before the continue button
// appears.
constexpr double kTypingInterval = 0.01;
constexpr double kLifted = 20;
constexpr double kLiftedByImage = 18;
constexpr auto kClickStage = "clickdailylogin";
constexpr auto kBonusClaim = "collect_bonus";
constexpr int kFirstVisitDone = 4;

void Lift(QQuickItem* canvas, double order) { canvas->setZ(order); }
void Lower(QQuickItem* canvas) { canvas->setZ(0); }

/// The canvas itself when it is a control, else the first control inside it.
ui::Control* ButtonOf(QQuickItem* canvas) {
  // The cast comes first because findChild searches only descendants and would miss the canvas
  // itself.
  if (auto* control = qobject_cast<ui::Control*>(canvas)) return control;
  return canvas->findChild<ui::Control*>();
}

}  // namespace

void TutorialUIHandlerOnMainMenu::OnEnable() {
  Listen(Game().OnSocketResponse, &TutorialUIHandlerOnMainMenu::ResponseManager);
}

void TutorialUIHandlerOnMainMenu::ResponseManager(const ReplyEnvelope& reply) {
  if (reply.success && reply.event == kBonusClaim) NextStage();
}

void TutorialUIHandlerOnMainMenu::StartTutorial() {
  tutorial->StartAt(0);
  Game().isTutorialOnMainMenu = true;
}

void TutorialUIHandlerOnMainMenu::NextStage() {
  tutorial->NextStage();
  // Must follow the advance, since it tests the name of the stage now active.
  HideContinueWhereThePlayerMustAct();
}

void TutorialUIHandlerOnMainMenu::HideContinueWhereThePlayerMustAct() {
  if (tutorial->activeStageName() == kClickStage) continueBtn->setVisible(false);
}

void TutorialUIHandlerOnMainMenu::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "continue") {
    tutorial->NextStage();
    // Zero progress right after an advance is taken as the end of the tour.
    if (tutorial->Progress() == 0) return EndTour();
    HideContinueWhereThePlayerMustAct();
  } else if (action == "skip") {
    EndTour();
    // A skip can come while a hint is up, and EndTour leaves the hints alone.
    HideHints();
  }
}

void TutorialUIHandlerOnMainMenu::EndTour() {
  // Stopped first, so that a half-typed text cannot complete later and show the continue button.
  typing_.Stop();
  tutorialPanel->setVisible(false);
  tutorial->Stop();
  Game().isTutorialOnMainMenu = false;
  LowerCounters();
  Stored().SetInt(Constants::MAINMENU_TUTORIAL_PREF, kFirstVisitDone);
}

void TutorialUIHandlerOnMainMenu::LowerCounters() {
  Lower(gemsCanvas);
  Lower(chipsCanvas);
}

void TutorialUIHandlerOnMainMenu::HideHints() {
  for (QQuickItem* hint : {chipsCanvas_Hint.get(), gemsCanvas_Hint.get()}) {
    hint->setVisible(false);
    Lower(hint);
  }
}

void TutorialUIHandlerOnMainMenu::UpdateText(const QString& text) {
  continueBtn->setVisible(false);
  typing_.Stop();  // a new text replaces one that is still being typed
  typing_ = Typewriter::TypeTextCO(*this, text, popupText.get(), kTypingInterval, [this] {
    // The stage is looked up when typing ends, not when it starts: the tour may have moved on
    // meanwhile, and the button must stay hidden at the click stage.
    if (tutorial->activeStageName() != kClickStage) continueBtn->setVisible(true);
  });
}

void TutorialUIHandlerOnMainMenu::OpenTutorial() { tutorialPanel->setVisible(true); }

void TutorialUIHandlerOnMainMenu::StartIntroduction() {
  // The label reads typed text as markup, so the name goes through ui::Literal; a '<' in it would
  // otherwise start a tag.
  UpdateText(GetLocalisedString("hi") + " " + ui::Literal(LocalPlayer().GetName()) + ",\n" +
             GetLocalisedString("dealer_text_tutorial"));
}

void TutorialUIHandlerOnMainMenu::AboutChipsAndGems() {
  UpdateText(GetLocalisedString("collecting_free_chips_gems"));
  // The counters stay lifted through both hint callbacks, until FreeOptions or FreeOptionsClick
  // lowers them.
  Lift(chipsCanvas, kLifted);
  Lift(gemsCanvas, kLifted);
}

void TutorialUIHandlerOnMainMenu::ShowChipsHint() {
  TextPanelState(false);
  chipsCanvas_Hint->setVisible(true);
  Lift(chipsCanvas_Hint, kLifted);
  gemsCanvas_Hint->setVisible(false);
  Lower(gemsCanvas_Hint);
}

void TutorialUIHandlerOnMainMenu::ShowGemsHint() {
  TextPanelState(false);
  chipsCanvas_Hint->setVisible(false);
  Lower(chipsCanvas_Hint);
  gemsCanvas_Hint->setVisible(true);
  Lift(gemsCanvas_Hint, kLifted);
}

void TutorialUIHandlerOnMainMenu::FreeOptions() {
  // The hint callbacks hid the bubble, so it is shown again for this text.
  TextPanelState(true);
  UpdateText(GetLocalisedString("daily_login_tutorial"));
  LowerCounters();
  HideHints();
}

void TutorialUIHandlerOnMainMenu::FreeOptionsClick() {
  TextPanelState(false);
  dealerGO->setVisible(false);
  LowerCounters();
  Lift(dailyLoginCanvas, kLifted);
  HideHints();
}

void TutorialUIHandlerOnMainMenu::FinishTutorial() {
  dealerGO->setVisible(true);
  UpdateText(GetLocalisedString("time_to_play_game"));
  TextPanelState(true);
  // These stay lifted until EndTour lowers them.
  Lift(gemsCanvas, kLifted);
  Lift(chipsCanvas, kLifted);
  Lower(dailyLoginCanvas);
}

// A locked button keeps its look: it only stops taking taps.
void TutorialUIHandlerOnMainMenu::UpdateCanvasImage(QQuickItem* canvas) {
  if (!canvas) return;
  Lift(canvas, kLiftedByImage);
  ui::Control* button = ButtonOf(canvas);
  // Only the "dailylogin" stage leaves the button usable while its canvas is lifted.
  if (button && tutorial->activeStageName() != "dailylogin") button->setEnabled(false);
}

void TutorialUIHandlerOnMainMenu::ResetCanvasImage(QQuickItem* canvas) {
  if (!canvas) return;
  Lower(canvas);
  // Enabled whatever the stage, so a button locked earlier is freed even if the tour has moved on.
  if (ui::Control* button = ButtonOf(canvas)) button->setEnabled(true);
}

void TutorialUIHandlerOnMainMenu::ContinueUpdateButton(bool active) {
  continueBtn->setVisible(active);
}

void TutorialUIHandlerOnMainMenu::TextPanelState(bool state) {
  popupText->parentItem()->setVisible(state);
}

}  // namespace quellmoor
