/*
 * Applies server replies about seats and the countdown to the table screen. A reply that seats or
 * unseats the local player also carries "cmds", which TableCommands stores as flags before
 * choosing one of three layouts: sit-and-go, spectator or seated. Those layouts, the chat button
 * and the waiting texts read shared state, namely isSeatTaken, unseat, takeseat and
 * playersList_Count, so a handler has to update that state before it asks for a layout or a text.
 * Leaving the table ends in a scene change, whose target depends on Network().isSwitching.
 */
#include "core/screens.h"
#include "platform/device/device.h"
#include "table/table_manager.h"

namespace quellmoor {
namespace {

constexpr double kChatPauseSeconds = 5;

int ViewersIn(const ReplyEnvelope& reply) {
  return INT_ParseAndGetValue(reply.response["look"], "viewers_count");
}

}  // namespace

void TableManager::TakeSeat(const ReplyEnvelope& reply) {
  if (!reply.success) return AlertRefusal(reply);
  Sounds().Play("take_seat");

  if (auto* seat = FindPlayerFromSeatPosition(INT_ParseAndGetValue(reply.response, "where"))) {
    // Comes first because it marks the seat SIT. ChangeFreeSeats, reached through TableCommands
    // below, then passes this seat over instead of turning it into a free seat with an invite
    // button.
    seat->UpdatePlayerDetails(reply.response["profile"]);
    AddToSeated(seat);
    if (seat->player->isLocalPlayer) {
      // Has to be set before TableCommands, since the sit-and-go layout and EnableChatBtn read it
      // to decide what a seated player gets.
      isSeatTaken = true;
      unseatTableBool = false;
      TableCommands(reply.response["cmds"]);
      Popups().DisablePopup(true);
      After(this, 0.2, [this] { CalculatePlayerLocalPosition(); });
    } else {
      // The same condition as for the chat button: a viewer who is not seated gets no gift button
      // on the newcomer's seat.
      seat->giftButton->setVisible(IsTable(TableType::sitandgo) ? isSeatTaken : unseat);
    }
    if (IsTable(TableType::sitandgo)) elements->ShowWaitingText(SitNGoWaitingText());
    seat->ShowNameAndLevelPanel();
  }
  UpdateViewersText(ViewersIn(reply));
}

void TableManager::AddToSeated(PlayerController* seat) {
  // Erasing before appending keeps a seat in the list once, so a repeated reply for the same seat
  // does not raise the count in the waiting text.
  std::erase(playersList_Count, seat);
  playersList_Count.emplace_back(seat);
}

QString TableManager::SitNGoWaitingText() const {
  const auto taken = std::ssize(playersList_Count);
  if (taken >= max_seats) return GetLocalisedString("wait_for_next_hand");
  // With 3 seated and max_seats 5 the suffix is " (3/5)"; with 5 seated the method has already
  // returned the other text. The numbers fill the suffix before it is joined, so a percent sign in
  // the translation is left alone.
  return GetLocalisedString("wait_for_others_to_join") +
         QString(" (%1/%2)").arg(taken).arg(max_seats);
}

// The flags are stored before a layout is chosen, because the layouts read them again:
// EnableChatBtn uses unseat and ShowSeatedCommands uses cardBar. A sit-and-go table ignores
// takeseat and unseat for the choice. Elsewhere takeseat wins if both are set, and with neither
// the current layout stays.
void TableManager::TableCommands(const JsonValue& flags) {
  takeseat = BOOL_ParseAndGetValue(flags, "takeseat");
  unseat = BOOL_ParseAndGetValue(flags, "unseat");
  switchTableBool = BOOL_ParseAndGetValue(flags, "switchtable");
  cardBar = BOOL_ParseAndGetValue(flags, "cardbar");
  inAppBtn->setVisible(BOOL_ParseAndGetValue(flags, "inapppurchase"));

  if (IsTable(TableType::sitandgo)) {
    ShowSitNGoCommands();
  } else if (takeseat) {
    ShowSpectatorCommands();
  } else if (unseat) {
    ShowSeatedCommands();
  }
}

void TableManager::ShowSitNGoCommands() {
  // NOINVITE draws no button, so the seats that were open for sitting down stop offering it. Seats
  // in INVITE are not touched.
  ChangeFreeSeats(SittingState::READYTOSIT, SittingState::NOINVITE);
  EnableGiftsButtons();
  EnableChatBtn();
  dealerTipBtn->setVisible(isSeatTaken);
  // A player who is in the hand gets the pre-actions in place of a waiting text.
  if (LocalPlayer().isInGame) return ShowPreActions();
  if (!isSeatTaken) return;
  elements->ShowWaitingText(isSitNGOGameRunning ? GetLocalisedString("wait_for_next_hand")
                                                : SitNGoWaitingText());
}

void TableManager::ShowSpectatorCommands() {
  ChangeFreeSeats(SittingState::INVITE, SittingState::READYTOSIT);
  DisableGiftsButtons();
  DisableChatBtn();
  dealerTipBtn->setVisible(false);
  elements->ShowWaitingText(GetLocalisedString("please_take_a_seat"));
  elements->strengthBar->Hide();
}

void TableManager::ShowSeatedCommands() {
  ChangeFreeSeats(SittingState::READYTOSIT, SittingState::INVITE);
  EnableGiftsButtons();
  EnableChatBtn();
  dealerTipBtn->setVisible(true);
  elements->strengthBar->setVisible(cardBar);
  if (LocalPlayer().isInGame) return ShowPreActions();
  elements->ShowWaitingText(GetLocalisedString(
      playersList_Count.size() < 2 ? "wait_for_others_to_join" : "wait_for_next_hand"));
}

// Changes just the seats that are exactly in `from`, so occupied seats and the other kinds of free
// seat survive a change of layout. The state is written before the redraw, which picks the button
// from it.
void TableManager::ChangeFreeSeats(SittingState from, SittingState to) {
  for (const auto& seat : playersList) {
    if (seat->sittingState != from) continue;
    seat->sittingState = to;
    seat->UpdatePlayerDetails();
  }
}

void TableManager::EnableGiftsButtons() {
  for (const auto& seat : playersList) seat->giftButton->setVisible(!seat->player->isLocalPlayer);
}

void TableManager::DisableGiftsButtons() {
  for (const auto& seat : playersList) seat->giftButton->setVisible(false);
}

void TableManager::EnableChatBtn() {
  chatBtn->setVisible(IsTable(TableType::sitandgo) ? isSeatTaken : unseat);
}

void TableManager::DisableChatBtn() {
  chatBtn->setVisible(false);
  // The button is not simply shown again: EnableChatBtn decides by the state at that moment.
  // Someone who sat down within the five seconds gets it, while a viewer whose flag is still false
  // does not.
  After(this, kChatPauseSeconds, [this] { EnableChatBtn(); });
}

void TableManager::Ready(const ReplyEnvelope& reply) {
  if (!reply.success) return AlertRefusal(reply);
  if (PlayerController* seat = SeatOf(reply.response)) seat->NormalPlayerUI();
}

void TableManager::StartGame_Countdown(const ReplyEnvelope& reply) {
  if (!reply.success) return AlertRefusal(reply);
  // Seat -1 addresses the whole table and shows the text; any other number clears it.
  const bool forTable = INT_ParseAndGetValue(reply.response, "seat") == -1;
  elements->gameStartText->SetText(forTable ? "Game starting shortly..." : "");
}

void TableManager::StartSoon(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  elements->selectedVariationGO->setVisible(false);
  for (const JsonValue& gamer : reply.response["room"]["gamers"]) {
    if (PlayerController* seat = SeatOf(gamer)) seat->UpdatePlayerDetails(gamer);
  }
  ResetTableData();
}

void TableManager::Unseat(const ReplyEnvelope& reply) {
  if (!reply.success) return;
  UnseatFromTable(reply.response);
  UpdateViewersText(ViewersIn(reply));
}

void TableManager::UnseatFromTable(const JsonValue& response) {
  PlayerController* seat = SeatOf(response["profile"]);
  // The list and the hint are settled before the null check, so the hint also goes from an empty
  // table when the profile matches no seat.
  std::erase(playersList_Count, seat);
  if (playersList_Count.empty()) elements->hint_lucky7->setVisible(false);
  if (!seat) return;

  // Read now, because seat->UnseatFromTable() clears the player's data at the end.
  const bool isLocal = seat->player->isLocalPlayer;
  if (isLocal) UnseatLocalPlayer(*seat, response);
  // Must be set before the seat redraws itself, or it would still be drawn as occupied. When
  // another player gets up, a spectator with takeseat set is offered the seat, while a seated
  // viewer is offered to invite a friend to it.
  seat->sittingState = IsTable(TableType::sitandgo) ? SittingState::NOINVITE
                       : isLocal || takeseat        ? SittingState::READYTOSIT
                                                    : SittingState::INVITE;
  seat->UnseatFromTable();
}

void TableManager::UnseatLocalPlayer(PlayerController& seat, const JsonValue& response) {
  seat.player->Update(response["profile"]);
  seat.ResetPlayerData();
  LocalPlayer().Update(response["profile"]);
  // Must precede TableCommands, whose layouts would otherwise show pre-actions to a player who has
  // just got up.
  LocalPlayer().isInGame = false;
  HideActionPanels();
  DestroyAll(hintCards_);
  TableCommands(response["cmds"]);

  elements->CloseGiftPanel();
  levelPanelSlider->setVisible(false);
  exitPanel->Hide();
  if (auto* friends = FindInScene<FriendsPanel>()) friends->CloseUI();

  if (IsTable(TableType::sitandgo)) {
    // TableCommands has just shown the gift buttons through the sit-and-go layout, so they are
    // hidden after it, not before.
    DisableGiftsButtons();
  } else if (!unseatTableBool && !IsTable(TableType::lucky7)) {
    After(this, 1, [this] { OpenShop(); });
  }
}

void TableManager::OpenShop() {
  // The comparison is strict: with min_coins at 500, a balance of 501 opens the buy-in and a
  // balance of exactly 500 opens the shop.
  if (min_coins < ParseLong(LocalPlayer().mainchips)) {
    Popups().OpenBuyIntoTheGame(Game().localPlayerPositionIndex, true);
  } else {
    Popups().OpenShopPopup(true);
  }
}

void TableManager::Leave(const ReplyEnvelope& reply) {
  if (!reply.success) {
    // After a refusal the player stays at the table, so the flags are cleared and the exit button
    // returns for another try.
    canLeave = unseatTableBool = false;
    exitPanel->exitBtn->setVisible(true);
    return;
  }
  UpdateViewersText(ViewersIn(reply));
  const JsonValue profile = reply.response["profile"];
  // The reply may concern somebody else; then the viewer count is all that changes.
  if (!Game().IsLocalPlayer(STRING_ParseAndGetValue(profile, "uid"))) return;

  Player& player = LocalPlayer();
  player.Update(profile);
  player.room = 0;
  player.coins = "0";
  player.isInGame = false;
  levelPanelSlider->setVisible(false);
  // While switching, the game scene is loaded anew for the next table; otherwise the player goes
  // to the main menu.
  if (Network().isSwitching) {
    Engine::instance().LoadScene(Constants::GAME_SCENE);
  } else {
    Game().LoadScene(Constants::MAIN_MENU_SCENE);
  }
}

void TableManager::SwitchTable(const ReplyEnvelope& reply) {
  if (reply.success) return;
  // If isSwitching stayed set, a later Leave would load the game scene again instead of the main
  // menu.
  Network().isSwitching = unseatTableBool = false;
  Network().DisplayErrors(reply);
}

void TableManager::OpenFriendsListingForInvite() {
  if (auto* friends = FindInScene<FriendsPanel>()) friends->Init();
}

void TableManager::SharePrivateTableCode() {
  Sounds().Play();
  Device::instance().Share(
      "Please join me in a private table by using the code : " + privateTableCode +
      " \nDownload the game and play with your friends and family \n" + Game().settings.appUrl);
}

}  // namespace quellmoor
