/*
 * Drives a table picker in which the stored toggles filter a listing, the result is sorted by
 * stake, and the slider's value is the index of the chosen entry. Init restores the toggles before
 * AssignTables reads them; AssignTables ends in UpdateTablesOnSlide, which shows the chosen entry
 * and decides between the play and buy buttons. Clicks arrive as action strings in OnUIClick and
 * lead back into that path or on to the request that enters or hosts a table. The Variant given at
 * construction selects the listing, the price field and the stored keys.
 */
#include "lobby/tables/select_coins.h"

#include "platform/device/settings_store.h"

namespace quellmoor {
namespace {

QString ChipsPair(const JsonValue& table, std::string_view low, std::string_view high) {
  return Chips(LONG_ParseAndGetValue(table, low)) + " / " +
         Chips(LONG_ParseAndGetValue(table, high));
}

}  // namespace

void SelectCoins::OnEnable() {
  // Hosting panels need this too, so it comes before the early return. A refused reply takes down
  // the loading popup that Click_Me_EnterTable raised.
  Listen(Game().OnSocketResponse, [](const ReplyEnvelope& reply) {
    if (reply.success) return;
    Network().DisplayErrors(reply);
    Game().LoadingPopupState(false, false);
  });
  // The base OnBalanceChanged dereferences the optional balance labels, which a hosting panel
  // lacks.
  if (IsHosting()) return;
  Listen(Game().updateChipsAndGemsAction, [this](const QString&) { OnBalanceChanged(); });
}

void SelectCoins::Start() {
  if (!IsHosting()) Init();  // the private-table popup starts its panels itself
}

void SelectCoins::Init() {
  if (!IsHosting()) ShowBalances(*mainChipsText, *mainGemText);
  for (const StoredToggle& stored : Toggles()) {
    stored.toggle.setVisible(stored.key != nullptr);
    // The stored default is 1 for "maxbuyin" and 0 for the others, so at first only that toggle
    // starts on.
    if (stored.key) stored.toggle.SetOn(Stored().GetInt(stored.key, stored.storedDefault) == 1);
  }
  AssignTables();
}

void SelectCoins::OnBalanceChanged() {
  ShowBalances(*mainChipsText, *mainGemText);
  OfferPlayOrBuy();
}

std::array<SelectCoins::StoredToggle, 4> SelectCoins::Toggles() const {
  return {{
      {"maxbuyin", *form->buyInMaxToggle, variant_.maxBuyInKey, 1, false},
      {"autorebuy", *form->autoReBuyToggle, variant_.autoReBuyKey, 0, false},
      {"slow", *form->isSlow, variant_.slowKey, 0, true},
      {"five", *form->isFive, variant_.fiveKey, 0, true},
  }};
}

JsonList SelectCoins::ListTables() const {
  JsonList tables = ListOf((Configuration().*variant_.listing).value_or(JsonValue()));
  std::erase_if(tables, [this](const JsonValue& table) {
    // Any seat count but 9 counts as five, and any timer but "fast" as slow: a 6-seat entry stays
    // in the list while isFive is on.
    const bool five = INT_ParseAndGetValue(table, "max_seats") != 9;
    const bool slow = STRING_ParseAndGetValue(table, "timer_type") != "fast";
    // A game without a fiveKey hides that toggle, so its state must not filter. Speed depends on
    // splitsBySpeed instead, because a game may have a slowKey and still list both speeds
    // together.
    return (IsHosting() && STRING_ParseAndGetValue(table, "game_name") != variant_.hostedGame) ||
           (variant_.fiveKey && five != form->isFive->isOn()) ||
           (variant_.splitsBySpeed && slow != form->isSlow->isOn());
  });
  return tables;
}

void SelectCoins::AssignTables() {
  // The slider is reset before the list changes, since an index of 7 kept from a longer list would
  // lie past the end of one with 3 entries.
  form->stakeSlider->SetValue(0);
  currentTableList_ = ListTables();
  SortByField(currentTableList_, PlaysForBlinds() ? "small_blind" : "buyin_amount");
  form->SetHasTables(!currentTableList_.empty());
  form->isSlow->label->SetTextKey(form->isSlow->isOn() ? "slow" : "fast");
  form->isFive->label->SetText(form->isFive->isOn() ? "5" : "9");
  UpdateTablesOnSlide();
}

// The pointer leads into currentTableList_, so it must not be kept across a call to AssignTables.
const JsonValue* SelectCoins::ChosenTable() const {
  if (currentTableList_.empty()) return nullptr;
  return &At(currentTableList_, WholePart(form->stakeSlider->value()));
}

// An entry fee has to be covered in full, while the other games ask for the table's minimum. With
// min_coins at 1000, a balance of 1000 is enough and 999 is not.
bool SelectCoins::CanAfford(const JsonValue& table) const {
  const char* price = variant_.stake == Stake::EntryFee ? "buyin_amount" : "min_coins";
  return ParseLong(LocalPlayer().mainchips) >= LONG_ParseAndGetValue(table, price);
}

void SelectCoins::UpdateTablesOnSlide() {
  if (currentTableList_.empty()) return;
  if (!PlaysForBlinds()) PlaySoundOnSlide();
  // Indices start at 0, so five tables give a maximum of 4.
  form->stakeSlider->SetMaxValue(static_cast<double>(currentTableList_.size() - 1));
  ShowTable(*ChosenTable());
  OfferPlayOrBuy();
}

void SelectCoins::ShowTable(const JsonValue& table) {
  form->stakeText->SetText(PlaysForBlinds() ? ChipsPair(table, "small_blind", "big_blind")
                                            : Chips(LONG_ParseAndGetValue(table, "buyin_amount")));
  form->minMaxText->SetText(ChipsPair(table, "min_coins", "max_coins"));
}

void SelectCoins::OfferPlayOrBuy() {
  const JsonValue* table = ChosenTable();
  if (!table) return;
  const bool affordable = CanAfford(*table);
  form->playButton->setVisible(affordable);
  form->buyButton->setVisible(!affordable);
  if (!IsHosting()) return;
  form->playButton->label->SetMarkup(ui::Literal(Configuration().needGemsForPrivateTable) +
                                     " <sprite=0>");
}

void SelectCoins::PlaySoundOnSlide() { Sounds().Play("coins_slider"); }

void SelectCoins::SliderOnStakeValues(bool right) {
  PlaySoundOnSlide();
  form->stakeSlider->SetValue(form->stakeSlider->value() + (right ? 1 : -1));
  UpdateTablesOnSlide();
}

void SelectCoins::OnUIClick(const QString& action) {
  const bool steps = action == "plus" || action == "minus";
  // Games played for blinds skip the click sound for "plus", "minus" and "info"; the two steps
  // have the slider's sound instead.
  if (!PlaysForBlinds() || (!steps && action != "info")) Sounds().Play();

  if (steps) {
    SliderOnStakeValues(action == "plus");
  } else if (action == "close") {
    Destroy(this);
  } else if (action == "open") {
    Init();
  } else if (action == "enter") {
    Click_Me_EnterTable();
  } else if (action == "shop") {
    Popups().OpenShopPopup(false);
  } else if (action == variant_.hintAction) {
    (Popups().*variant_.openHint)(false);
  }
  // The toggle's state is saved as 1 or 0, the form that Init compares with 1. Just "slow" and
  // "five" can change which tables are listed, so the other two leave the slider where it is.
  for (const StoredToggle& stored : Toggles()) {
    if (action != stored.action || !stored.key) continue;
    Stored().SetInt(stored.key, stored.toggle.isOn());
    if (stored.picksTables) AssignTables();
  }
}

void SelectCoins::Click_Me_EnterTable() {
  if (Game().isServerInMaintenance) return Popups().OpenGeneralPopup(PopupType::Maintenance, true);
  const JsonValue* table = ChosenTable();
  // The choice and the balance are tested again here rather than relying on the play button being
  // hidden.
  if (!table || !CanAfford(*table)) return;
  if (IsHosting() &&
      ParseLong(LocalPlayer().gems) < ParseLong(Configuration().needGemsForPrivateTable)) {
    return Popups().OpenGeneralMessage(GetLocalisedString("insufficient_gems"));
  }

  const QString event = IsHosting() ? "hostprivategame" : "entergame";
  Game().LoadingPopupState(true, false);
  Game().LiftOverlayOnRefusal(event);
  Network().EmitData(event, RequestFor(*table));
}

// An entry-fee game sends no buy-in options, and a hosted blinds game sends both as false whatever
// the toggles show.
JsonValue SelectCoins::RequestFor(const JsonValue& table) const {
  const int gameId = INT_ParseAndGetValue(table, "game_id");
  if (variant_.stake == Stake::EntryFee) {
    return JsonValue::Object({{"game_id", gameId}, {"cardbar", false}});
  }
  return JsonValue::Object({
      {"game_id", gameId},
      {"buyInMax", !IsHosting() && form->buyInMaxToggle->isOn()},
      {"autoReBuy", !IsHosting() && form->autoReBuyToggle->isOn()},
      {"cardbar", Game().GetHandStrengthStatus() == 1},
  });
}

void ShowBalances(ui::Label& chips, ui::Label& gems) {
  chips.SetText(Chips(ParseLong(LocalPlayer().mainchips)));
  gems.SetText(' ' + CoinsFormat_Short(ParseLong(LocalPlayer().gems)));
}

}  // namespace quellmoor
