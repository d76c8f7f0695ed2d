/*
 * Builds the table scene from the server's reply and keeps it usable from hand to hand. EnterGame
 * clears the old scene, reads the table's settings, creates the free seats and then fills them
 * with the reply's gamers; each step relies on what the one before it has set. ResetTableData
 * clears the cards, chips and pot between hands but keeps the seats. The lookups at the end turn a
 * user id or a seat number into a seat, or null.
 */
#include "table/table_manager.h"

#include "platform/device/settings_store.h"

namespace quellmoor {
namespace {

/// How many resets pass, counted across visits, before the strength bar is pointed out.
constexpr int kResetsBeforeHint = 2;

// An unknown name gives no type, and AssignTableType then leaves the current table type as it is.
std::optional<TableType> TableTypeNamed(const QString& name) {
  using enum Constants::TableType;
  static const std::map<QString, TableType> kTypes{
      {"holdem", holdem},       {"sit-and-go", sitandgo},  {"lucky7", lucky7},
      {"variation", variation}, {"private", privateTable}, {"omaha", omaha},
      {"tentoace", tentoace},   {"blackjack", blackjack},  {"allin_or_fold", allinorfold},
      {"redpoker", redpoker},
  };
  const auto type = kTypes.find(name);
  return type == kTypes.end() ? std::nullopt : std::optional(type->second);
}

}  // namespace

void TableManager::OnEnable() {
  Listen(Game().updateChipsAndGemsAction, &TableManager::UpdateChipsAndGems);
}

void TableManager::Start() { ResetTableData(); }

void TableManager::OnUIClick(const QString&) { Sounds().Play(); }

void TableManager::Relogin(const ReplyEnvelope& reply) {
  // Set before the table is rebuilt, because ResetTableData does nothing in this state: a reset
  // still waiting from a showdown cannot wipe the restored hand.
  Game().gameStates = GameStates::PLAYING;
  EnterGame(reply);
}

void TableManager::EnterGame(const ReplyEnvelope& reply) {
  Sounds().Play("enter");
  // Cleared before the reply is examined, so that a refusal ends the switch too.
  Network().isSwitching = false;
  if (!reply.success) {
    Game().LoadingPopupState(false, false);
    return AlertRefusal(reply);
  }

  const JsonValue look = reply.response["look"];
  // A reply about the local player rebuilds the whole table; one about somebody else changes no
  // more than the viewer count below.
  if (Game().IsLocalPlayer(STRING_ParseAndGetValue(reply.response["profile"], "uid"))) {
    // First, so that a look which cannot be shown does not lock the player behind the overlay.
    Game().LoadingPopupState(false, true);
    canLeave = true;
    // Must come before the seats are destroyed, since it resets each of them, and before the new
    // look is read, since it sets the pot to 0 and removes the shared cards.
    ClearHand();
    playersList_Count.clear();
    DestroyAll(playersList);

    // Sets max_seats and the table type, which decide how many seats are created next and what
    // state they start in.
    UpdateTableData_Look(look);
    InstantiateAllSeats();
    InstantiateGamers(look, reply.event.contains("relogin"));
    TableCommands(reply.response["cmds"]);
  }
  UpdateViewersText(INT_ParseAndGetValue(look, "viewers_count"));
}

void TableManager::UpdateTableData_Look(const JsonValue& look) {
  tableDetails->UpdateGameID(STRING_ParseAndGetValue(look, "gameId"));
  const QString name = STRING_ParseAndGetValue(look, "name");
  // Read before AssignTableType, which writes this code into the private panel.
  if (name == "private") privateTableCode = STRING_ParseAndGetValue(look["pinfo"], "code");
  if (name == "variation") tableNameType = STRING_ParseAndGetValue(look, "selected_variation");
  AssignTableType(name);

  const JsonValue options = look["options"];
  max_seats = INT_ParseAndGetValue(options, "max_seats");
  turn_countdown = FLOAT_ParseAndGetValue(options, "turn_countdown");
  // These meanings hold until SitNGo_Timer runs; from then on small_blind is the current big blind
  // and big_blind the next one, and CurrentBigBlind tells the two cases apart.
  small_blind = LONG_ParseAndGetValue(options, "small_blind");
  big_blind = bigBlindForRaiseSlider = LONG_ParseAndGetValue(options, "big_blind");
  min_coins = LONG_ParseAndGetValue(options, "min_coins");
  max_coins = LONG_ParseAndGetValue(options, "max_coins");
  buyin_coins_lucky7 = LONG_ParseAndGetValue(options, "buyin_amount");

  tablePot = previousTablePot_ = LONG_ParseAndGetValue(look, "pot");
  CoinsAnimation(0, tablePot, elements->potText, true, true);
  nextBlindGO->setVisible(IsTable(TableType::sitandgo));
  nextBlindTimerText->SetText("-");
  nextBlindText->SetText("-");
  elements->blindsOnTableText->SetText(Chips(small_blind) + '/' + Chips(big_blind));
  elements->tableTypeText->SetText(Constants::GetTableTypeName());
  if (IsTable(TableType::variation)) AssignVariationType(tableNameType);
  if (IsTable(TableType::lucky7)) lucky7Board->ApplyLook(look);

  for (const JsonValue& code : look["shared_cards"]) AddSharedCard(CardCode(code));
  // Comes after the shared cards because it tests them: a pot of 500 stays hidden while the board
  // is empty.
  elements->potGO->setVisible(tablePot > 0 && !IsTable(TableType::lucky7) && !sharedCards_.empty());
}

void TableManager::AssignTableType(const QString& name) {
  elements->cardStrengthText->setVisible(false);
  const std::optional<TableType> type = TableTypeNamed(name);
  // The texts and panels below also keep their former state; the strength text alone has been
  // hidden by now.
  if (!type) return;
  Constants::tableType = *type;

  const bool dice = IsTable(TableType::lucky7);
  felt->SetDiceTable(dice);
  elements->tableNameGO->setVisible(!dice);
  elements->luckySevenABSPanel->setVisible(dice);
  if (dice || IsTable(TableType::sitandgo)) elements->strengthBar->Hide();
  elements->privateCodeText->SetText(privateTableCode);
  elements->privateCodePanel->setVisible(IsTable(TableType::privateTable));
  if (!dice) return;

  const Config& config = Configuration();
  const std::array multipliers{config.lucky7_below_multiplier, config.lucky7_seven_multiplier,
                               config.lucky7_above_multiplier};
  // The order of the array is the order of the labels: below, seven, above. A multiplier of 5
  // reads "1:5", and the scene has to supply a label for each of the three.
  for (int i = 0; i < std::ssize(multipliers); ++i) {
    elements->multiplierTexts[i]->SetText("1:" + QString::number(multipliers[i]));
  }
}

void TableManager::AssignVariationType(const QString& name) {
  // The server's text "null" means no variation, just as an empty name does; either leaves the
  // label untouched.
  if (name == "null" || name.isEmpty()) return;
  ui::Label& label = *elements->selectedVariationGO;
  label.SetText(GetLocalisedString(name + "_table"));
  label.setVisible(true);
  tween::PunchScale(&label, 0.7, 1, 1, 0);
}

void TableManager::InstantiateAllSeats() {
  for (int i = 0; i < max_seats; ++i) {
    // Seats are appended in the order of their numbers, so a seat's index in playersList is its
    // number. FindPlayerFromSeatPosition depends on this, so the list must not be sorted or have
    // gaps.
    PlayerController* seat = playersList.emplace_back(felt->CreateSeat(i, max_seats));
    seat->sittingState =
        IsTable(TableType::sitandgo) ? SittingState::NOINVITE : SittingState::READYTOSIT;
    seat->UpdatePlayerDetails();
  }
}

void TableManager::InstantiateGamers(const JsonValue& look, bool relogin) {
  // The seats are still at the anchors of their own numbers; this moves them to their places on
  // the screen before any gamer's data is shown.
  CalculatePlayerLocalPosition();
  for (const JsonValue& gamer : look["gamers"]) {
    const Ref seat = FindPlayerFromSeatPosition(INT_ParseAndGetValue(gamer, "seat"));
    seat->UpdatePlayerDetails(gamer, STRING_ParseAndGetValue(look, "dealer_seat"),
                              look["user_ontable_chips"], relogin, look["cards"]);
    AddToSeated(seat);
  }
}

void TableManager::CalculatePlayerLocalPosition() {
  for (const auto& seat : playersList) felt->Place(*seat, max_seats);
}

void TableManager::ResetTableData() {
  // Both Start and the delayed call after a showdown come through here, and neither may clear a
  // hand that is being played.
  if (Game().gameStates != GameStates::NOTPLAYING) return;
  ClearHand();

  // From a stored 0, two resets write 1 and 2; the third finds 2, shows the hint and writes 3.
  // From then on neither line does anything.
  const int resets = Stored().GetInt(Constants::HAND_STRENGTH_HINT_POPUP);
  if (resets == kResetsBeforeHint) elements->strengthBar->HandStrengthHintPopupState(true);
  // Counting on past the hint would write the settings file twice a hand for nothing.
  if (resets <= kResetsBeforeHint) Stored().SetInt(Constants::HAND_STRENGTH_HINT_POPUP, resets + 1);
}

// Does not look at the game state, unlike ResetTableData, so EnterGame can clear the table even
// after Relogin has set PLAYING. The seats are reset here but not removed.
void TableManager::ClearHand() {
  tween::Fade(felt->tableBlackBG, 0, 0.3);
  elements->winningHandGO->setVisible(false);
  elements->potGO->setVisible(false);
  CollectBetChips();
  DestroyAll(potChipsList_);
  DestroyChildren(elements->handTypeText);
  DestroyAll(sharedCards_);
  DestroyAll(hintCards_);
  for (const auto& seat : playersList) seat->ResetPlayerData();

  tablePot = 0;
  CoinsAnimation(0, 0, elements->potText, false, true);
  HideActionPanels();
  lucky7Panel->setVisible(false);
  elements->dealerBlackjackTotalText->SetText({});
}

void TableManager::OnLocalSeatUpdated(PlayerController& seat, bool isRelogin) {
  UpdateExperienceData();
  levelImage->SetSprite(Registry().GetLevelSprite(LocalPlayer().vip_type));
  levelPanelSlider->setVisible(true);
  if (!isRelogin) return;
  // The stack may have changed while the player was away, in the middle of a betting window.
  if (IsTable(TableType::lucky7) && seat.player->isInGame)
    lucky7Board->Update_LuckySevenSlider(true);
  // On a relogin the player already has a seat in the tournament, so it is marked as taken again;
  // SitNGo_Winner clears the mark.
  if (IsTable(TableType::sitandgo)) isSeatTaken = true;
}

void TableManager::OnLocalSeatReset() {
  // Running tweens are stopped before the values are reset, or their next frame would write over
  // the empty text and the 0.
  tween::Kill(elements->cardStrengthText);
  elements->cardStrengthText->SetText({});
  elements->cardStrengthText->setVisible(false);
  tween::Kill(elements->cardStrengthSlider, "value");
  elements->cardStrengthSlider->SetValue(0);
  elements->strengthBar->ResetHandBarPanel();
}

void TableManager::UpdateExperienceData() {
  Registry().CalculateAndAssignLevel(levelPanelSlider, levelText);
}

void TableManager::UpdateChipsAndGems(const QString&) {
  const VipType tier = Registry().GetVIP();
  // Compares the tier last stored with the present one, so an unchanged tier ends here with no
  // popup and no write. A drop to nonvip is stored at once; for any other change the upgrade popup
  // opens and nothing is stored in this method.
  if (GetVIPType(Stored().GetString(Constants::VIP_PREF, "null")) == tier) return;
  if (tier == VipType::nonvip) {
    Stored().SetString(Constants::VIP_PREF, NameOf(tier));
  } else {
    Popups().OpenVIPUpgradePopup(false);
  }
  levelImage->SetSprite(Registry().GetLevelSprite(LocalPlayer().vip_type));
}

void TableManager::UpdateViewersText(int count) {
  // A count of 0 or less empties the label, icon included.
  elements->viewersText->SetMarkup(count > 0 ? "<sprite=0> " + QString::number(count) : QString());
}

// Returns the first seat with this uid. Null is a normal answer, for example for a viewer who has
// not sat down, so callers must test for it.
PlayerController* TableManager::FindPlayerFromUserID(const QString& uid) const {
  if (uid.isEmpty()) return nullptr;  // which is the uid of every free seat
  const auto seat =
      std::ranges::find(playersList, uid, [](const auto& each) { return each->player->uid; });
  return seat == playersList.end() ? nullptr : seat->get();
}

PlayerController* TableManager::FindPlayerFromSeatPosition(int seatNumber) const {
  // With five seats, 0 to 4 are valid; -1 and 5 give null instead of reading outside the list.
  const bool exists = seatNumber >= 0 && seatNumber < std::ssize(playersList);
  return exists ? playersList[seatNumber].get() : nullptr;
}

// Takes any server record that carries a uid, be it a payout entry, a chat message or a profile.
PlayerController* TableManager::SeatOf(const JsonValue& object) const {
  return FindPlayerFromUserID(STRING_ParseAndGetValue(object, "uid"));
}

}  // namespace quellmoor
