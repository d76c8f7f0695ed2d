/*
 * Sells a gift for gems and plays its opening. A press sends the request, and OnGiftReceived books
 * the new balances and starts the animation. DisplayReward and OfferAnother carry on from there,
 * the latter making the panel ready for another purchase.
 */
#include "store/bonuses/special_gift_handler.h"

#include "core/game_manager.h"
#include "store/store_texts.h"

namespace quellmoor {
namespace {

constexpr auto kGiftEvent = "special_gifts";
constexpr auto kShakeSound = "shake_gift";
constexpr double kOpeningSeconds = 2.5;

bool CanAffordGift() {
  return ParseLong(LocalPlayer().gems) >= Configuration().special_gift_gem_required;
}

void ShowWin(ui::Label& text, const char* sign, qint64 amount) {
  text.SetMarkup(QString("<sprite=0> ") + sign + CoinsFormat_Short(amount));
  // Hides the whole parent item when nothing was won, not just the text.
  text.parentItem()->setVisible(amount > 0);
}

}  // namespace

void SpecialGiftHandler::OnEnable() {
  Listen(Game().specialGiftAction, &SpecialGiftHandler::OnGiftReceived);
  Listen(Game().OnSocketResponse, [this](const ReplyEnvelope& reply) {
    if (reply.event == kGiftEvent && !reply.success) gemsBtn->SetInteractable(CanAffordGift());
  });
}

void SpecialGiftHandler::Start() {
  gemsRequiredText->SetMarkup(QString::number(Configuration().special_gift_gem_required) +
                              " <sprite=0>");
  gemsBtn->SetInteractable(CanAffordGift());
  Sounds().Play(kShakeSound);
}

void SpecialGiftHandler::OnDestroy() {
  // The sound manager may be gone before this component when the game shuts down, so its existence
  // is checked first.
  if (SoundManager::HasInstance()) Sounds().Stop(kShakeSound);
}

void SpecialGiftHandler::OnUIClick(const QString& action) {
  // Handled before the click sound, as OfferAnother plays sounds of its own.
  if (action == "idle") return OfferAnother();
  Sounds().Play();
  if (action == "opengift") {
    OpenSpecialGift();
  } else if (action == "close") {
    Destroy(this);
  }
}

void SpecialGiftHandler::OpenSpecialGift() {
  if (!CanAffordGift()) return ShowMessage("insufficient_gems");
  // Both buttons are disabled before the request goes out, so a second press cannot buy twice.
  clickBtn->SetInteractable(false);
  gemsBtn->SetInteractable(false);
  Network().EmitData(kGiftEvent);
}

void SpecialGiftHandler::OnGiftReceived(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  Sounds().Stop(kShakeSound);
  Sounds().Play("gift_1");
  // Closing is held back for 2.5 seconds while the gift opens.
  closeGift->SetInteractable(false);
  After(this, kOpeningSeconds, [this] { closeGift->SetInteractable(true); });

  // The balances come first, because the callback below announces them and OfferAnother later
  // tests the gems left.
  LocalPlayer().CopyBalances(reply.response);
  animator->SetTrigger("open");
  ShowWin(*chipsText, "$", LONG_ParseAndGetValue(reply.response, "win_chips"));
  ShowWin(*gemsText, "", LONG_ParseAndGetValue(reply.response, "win_gems"));
  Game().updateChipsAndGemsAction({});
}

void SpecialGiftHandler::DisplayReward() {
  Sounds().Play("gift_2");
  animator->Play("display");
}

void SpecialGiftHandler::OfferAnother() {
  Sounds().Play("spin_complete");
  animator->Play("idle");
  Sounds().Play(kShakeSound);
  // Tested again after the purchase: with 10 gems and a price of 6, the 4 left disable both
  // buttons.
  clickBtn->SetInteractable(CanAffordGift());
  gemsBtn->SetInteractable(CanAffordGift());
}

}  // namespace quellmoor
