/*
 * Runs the wheel's panel between spins and passes the server's replies on. LuckySpinRoll locks the
 * buttons and sends the request; UpdatePanel hands a successful reply to Init, and EndSpin later
 * unlocks through UpdateUI, while a refusal goes through OnSpinRefused.
 * Registry().fortuneWheelDate holds the seconds still to wait: 0 or less opens the spin panel, and
 * more opens the wait panel, where gems or a video shorten it.
 */
#include "store/spin/lucky_spin_panel.h"

#include "core/game_manager.h"
#include "store/spin/spin_result.h"
#include "store/store_texts.h"
#include "store/videos/ads_manager.h"

namespace quellmoor {
namespace {

// Replies carry these names too, and UpdatePanel tells them apart by them.
constexpr auto kSpinEvent = "spinnroll";
constexpr auto kGemsEvent = "spinnrollgems";
constexpr auto kVideoEvent = "videoseen_spinnroll";

void LabelPrize(ui::Label& label, const JsonValue& segment) {
  const QString type = STRING_ParseAndGetValue(segment, "type");
  if (type == "coins") {
    label.SetText(Chips(LONG_ParseAndGetValue(segment, "coins")));
  } else if (type == "gems") {
    label.SetText(CoinsFormat_Short(LONG_ParseAndGetValue(segment, "gems")));
  }
}

void LabelMultiplier(ui::Label& label, const JsonValue& segment) {
  label.SetText('x' + STRING_ParseAndGetValue(segment, "extra"));
}

/// The labels run anticlockwise, so a ring that turns clockwise brings them up in order.
void BuildRing(const JsonValue& listing, QQmlComponent* labelTemplate, QQuickItem* parent,
               const char* name, void (*fill)(ui::Label&, const JsonValue&)) {
  // SpinResult turns a ring by the drawn id less one, so the labels must stand in order of id.
  JsonList segments = ListOf(listing);
  SortByField(segments, "id");
  for (int index = 0; const JsonValue& segment : segments) {
    auto* label = Instantiate<ui::Label>(labelTemplate, parent);
    label->setObjectName(name);
    // Eight segments give steps of 45 degrees: 0, -45, -90 and so on. The constants in
    // spin_result.cpp count on 8 inner and 16 outer segments.
    label->setRotation(-360.0 / static_cast<double>(segments.size()) * index++);
    fill(*label, segment);
  }
}

}  // namespace

void LuckySpinPanel::OnEnable() { Listen(Game().OnSocketResponse, &LuckySpinPanel::UpdatePanel); }

void LuckySpinPanel::Start() {
  canDisplayRemainingTime_ = Registry().fortuneWheelDate > 0;
  BuildRings();
  ResetHandle();
  UpdateUI();
}

void LuckySpinPanel::BuildRings() {
  const JsonValue& listing = Registry().fortuneWheelJSON;
  BuildRing(listing["table_extra"], wheelOuterText, wheelOuterTextParent, "outerLabel",
            LabelMultiplier);
  BuildRing(listing["tables"], wheelInnerText, wheelInnerTextParent, "innerLabel", LabelPrize);
}

void LuckySpinPanel::Update() {
  const double wait = Registry().fortuneWheelDate;
  if (wait <= 0) return spinTimerText->SetText("Spin!");
  // Init stores the next wait as the spin begins. On the first spin of a panel opened without a
  // wait, this holds the countdown back until EndSpin sets the flag.
  if (!canDisplayRemainingTime_) return;

  const Config& config = Configuration();
  // Kept in a field because DecreasingTimer checks the balance against the price last worked out
  // here.
  gemsReq_ = GemsToSkip(wait, config.requiredSpinNRollGems.toFloat(), config.spinNRollTime);
  gemsReqText->SetMarkup(isGemOnWaitPanel()
                             ? "<sprite=0> " + QString::number(gemsReq_) + " to spin again"
                             : "Watch an ad and reduce " +
                                   ReductionText(config.spinNRollTime_VideoSeen));
  spinTimerText->SetText(WaitText(wait));
}

void LuckySpinPanel::ResetHandle() {
  effectGO->setVisible(false);
  if (!paths.isEmpty()) SetWorldPosition(arrowTransform, WorldPosition(paths[0]));
  dailyLoginPercent->SetText({});
}

void LuckySpinPanel::ResetUI() {
  for (const auto& text : {dailyStreakText, vipBonusText, currentWinningText, totalWinningText}) {
    text->SetText("-");
  }
  multiplierText->SetText({});
  // Shrunk to nothing, from where Play scales it back up once the outer ring stops.
  tween::Scale(wheelMultiplierTransform, 0, 0.2).SetEase(QEasingCurve::OutElastic);
}

void LuckySpinPanel::UpdateUI() {
  const bool isFree = Registry().fortuneWheelDate <= 0;
  spinPanel->setVisible(isFree);
  waitPanel->setVisible(!isFree);
  if (isFree) {
    spinBtn->SetInteractable(true);
    ResetHandle();
  }
  wheelAnimator->Play(RandomRange(0, 10) % 2 == 1 ? "play_2" : "play_1");
  closeBtn->SetInteractable(true);
  UpdateTabs();
  mainChipsText->SetMarkup("<sprite=1> " + Chips(ParseLong(LocalPlayer().mainchips)) +
                           "  <sprite=0>  " + CoinFormat_Long(ParseLong(LocalPlayer().gems)));
}

void LuckySpinPanel::UpdateTabs() {
  const int chosen = isGemOnWaitPanel() ? 0 : 1;
  tween::Fade(tabImgs[chosen], 1, 0.1);
  // Stops a fade still running, which would otherwise raise the opacity again after it is set to
  // 0.
  tween::Kill(tabImgs[1 - chosen]);
  tabImgs[1 - chosen]->setOpacity(0);
  spinBtn_wait->label->SetTextKey(isGemOnWaitPanel() ? "use_gems" : "watch_an_ad");
}

void LuckySpinPanel::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "luckySpin") {
    LuckySpinRoll();
  } else if (action == "close") {
    Destroy(this);
  } else if (action == "tabs") {
    SetGemOnWaitPanel(!isGemOnWaitPanel());
    UpdateTabs();
  } else if (action == "decTimer") {
    DecreasingTimer();
  }
}

void LuckySpinPanel::LuckySpinRoll() {
  closeBtn->SetInteractable(false);
  spinBtn->SetInteractable(false);
  wheelAnimator->Play("idle");
  Network().EmitData(kSpinEvent);
}

void LuckySpinPanel::DecreasingTimer() {
  if (!isGemOnWaitPanel()) {
    Ads().ShowRewardedVideoAd({kVideoEvent, "ad_failed", "ad_skipped"});
  } else if (ParseLong(LocalPlayer().gems) >= gemsReq_) {
    Network().EmitData(kGemsEvent);
  } else {
    ShowMessage("insufficient_gems");
  }
}

void LuckySpinPanel::UpdatePanel(const ReplyEnvelope& reply) {
  if (!reply.success) {
    Network().DisplayErrors(reply);
    // A refusal that arrives while a spin plays must not unlock the buttons early; EndSpin does
    // that.
    if (reply.event == kSpinEvent && !spin_.IsPlaying()) OnSpinRefused(reply);
  } else if (reply.event == kSpinEvent) {
    Init(reply.response);
  } else if (reply.event == kGemsEvent) {
    // Updated before the action below, whose listeners read the balance from the player.
    LocalPlayer().gems = STRING_ParseAndGetValue(reply.response, "gems", LocalPlayer().gems);
    OnWaitShortened(reply.response);
    Game().updateChipsAndGemsAction({});
  } else if (reply.event == kVideoEvent) {
    OnWaitShortened(reply.response);
  }
}

void LuckySpinPanel::OnSpinRefused(const ReplyEnvelope& reply) {
  if (reply.message == "spinNRollTime") {
    Registry().fortuneWheelDate = std::abs(DOUBLE_ParseAndGetValue(reply.response, "time"));
    canDisplayRemainingTime_ = true;
  }
  UpdateUI();
}

void LuckySpinPanel::OnWaitShortened(const JsonValue& response) {
  // The server sends the time left as a negative number: -90 leaves 90 seconds, and 0 or more ends
  // the wait.
  Registry().fortuneWheelDate = std::max(-DOUBLE_ParseAndGetValue(response, "timer"), 0.0);
  UpdateUI();
  ResetUI();
}

}  // namespace quellmoor
