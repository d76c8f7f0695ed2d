/*
 * Asks for the day's challenges, builds the rows from the reply and keeps count of the claims. The
 * loading panel stays until the list arrives through the socket listener. A row sends its own
 * claim, but the answer comes here, where it updates the balances, the row and the counts. The
 * button for the final reward follows from those counts.
 */
#include "social/challenges/daily_challenge_manager.h"

#include "core/game_manager.h"
#include "store/bonuses/reward_flight.h"

namespace quellmoor {

void DailyChallengeManager::Awake() {
  loadingPanel->setVisible(true);
  actualPanel->setVisible(false);
  Network().EmitData("challanges");
}

void DailyChallengeManager::OnEnable() {
  Listen(Game().OnSocketResponse, &DailyChallengeManager::ResponseManager);
}

void DailyChallengeManager::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "close") {
    Destroy(this);
  } else if (action == "claim") {
    Network().EmitData("challanges_final_reward");
  }
}

// Success is checked first, so a failed reply goes to the error display whatever its event, and
// the rows stay untouched.
void DailyChallengeManager::ResponseManager(const ReplyEnvelope& reply) {
  if (!reply.success) {
    Network().DisplayErrors(reply);
  } else if (reply.event == "challanges") {
    BuildList(reply.response["info"]);
    loadingPanel->setVisible(false);
    actualPanel->setVisible(true);
  } else if (reply.event == "challanges_collect_reward") {
    ClaimResult(reply.response);
  }
}

void DailyChallengeManager::BuildList(const JsonValue& info) {
  // A later list replaces the one shown.
  for (auto& [id, row] : challengesDic_) Destroy(row.get());
  challengesDic_.clear();
  maxChallenges_ = completedChallenges_ = 0;

  // A day has a handful; a list that says more is not believed beyond this many.
  constexpr int kMostChallenges = 50;
  for (const JsonValue& entry : info) {
    // Gets no row and stays out of the total that the claimed count has to reach.
    if (STRING_ParseAndGetValue(entry, "key") == "final") continue;
    // A second row of the same challenge would stand on the list with nothing to take it down.
    if (challengesDic_.contains(INT_ParseAndGetValue(entry, "id"))) continue;
    // Tested after the two skips, so skipped entries do not use up the limit.
    if (maxChallenges_ == kMostChallenges) break;
    ++maxChallenges_;
    auto* row = Instantiate<ChallengeListing>(challengeListing.get(), rowParent);
    row->AssignValues(entry);
    challengesDic_.emplace(row->challengeID(), Ref<ChallengeListing>(row));
    if (row->challengeState() == ChallengeListing::Claimed) ++completedChallenges_;
  }
  emptyGO->setVisible(maxChallenges_ == 0);
  leftTimeText->SetMarkup("<size=20>Reset in</size>\n<color=yellow>" +
                          RemainingTimeText(Configuration().leaderboardResetTime) + "</color>");
  UpdateFinalReward();
}

void DailyChallengeManager::ClaimResult(const JsonValue& response) {
  Player& player = LocalPlayer();
  // The present balance is the default, so a reply without the field leaves it unchanged.
  player.mainchips = STRING_ParseAndGetValue(response, "update_coins", player.mainchips);
  player.gems = STRING_ParseAndGetValue(response, "gems", player.gems);
  // The menu below shows the balances, so it has to hear of them.
  Game().updateChipsAndGemsAction({});

  const JsonValue& info = response["info"];
  // The balances are already updated by now; a claim whose row is not on the list needs nothing
  // more.
  const auto found = challengesDic_.find(INT_ParseAndGetValue(info, "id"));
  if (found == challengesDic_.end()) return;
  ChallengeListing& row = *found->second;
  // Has to start before `AssignValues`, which hides the claim button once the status is no longer
  // Completed.
  FlyToBalance(RewardType::Coins, row.claimButton);
  row.AssignValues(info);
  if (row.challengeState() == ChallengeListing::Claimed) ++completedChallenges_;
  UpdateFinalReward();
}

void DailyChallengeManager::UpdateFinalReward() {
  completeChallengesText->SetText(QString::number(completedChallenges_) + " out of " +
                                  QString::number(maxChallenges_));
  // At 3 out of 5 the button is disabled; at 5 out of 5 it can be tapped.
  claimButton->SetInteractable(completedChallenges_ == maxChallenges_);
}

}  // namespace quellmoor
