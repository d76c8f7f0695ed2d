// The daily challenges, counted from the hands really played, and their rewards.
'use strict';

const { Refusal } = require('../refusal');

const IN_PROGRESS = 0;
const COMPLETED = 1;
const CLAIMED = 2;

/** The day's challenges: what each counts in a played hand, its target and its reward. */
const CHALLENGES = [
  { id: 1, key: 'play', title: 'Play 5 hands', count: 5, reward_type: 'coins', reward: '5000', counts: () => 1 },
  { id: 2, key: 'win', title: 'Win 2 hands', count: 2, reward_type: 'gems', reward: '5', counts: ({ won }) => (won ? 1 : 0) },
  { id: 3, key: 'pot', title: 'Win $20K in pots', count: 20000, reward_type: 'coins-gems', reward: '10000,5',
    counts: ({ won, winnings }) => (won ? winnings : 0) },
  { id: 4, key: 'final', title: 'Every challenge of the day', count: 3, reward_type: 'coins', reward: '25000', counts: () => 0 },
];
const FINAL = CHALLENGES.find(({ key }) => key === 'final');

module.exports = (server) => {
  server.on('account', (account) => {
    account.challenges = new Map(CHALLENGES.map(({ id }) => [id, { values: 0, status: IN_PROGRESS }]));
  });

  const entryOf = (account, challenge) => {
    const { values, status } = account.challenges.get(challenge.id);
    const { counts, ...shown } = challenge;
    return { ...shown, values: Math.min(values, challenge.count), status };
  };
  const listOf = (account) => CHALLENGES.map((challenge) => entryOf(account, challenge));

  server.on('handPlayed', (account, hand) => {
    for (const challenge of CHALLENGES) {
      const progress = account.challenges.get(challenge.id);
      if (progress.status !== IN_PROGRESS || challenge === FINAL) continue;
      progress.values += challenge.counts(hand);
      if (progress.values < challenge.count) continue;
      progress.status = COMPLETED;
      server.push(account, 'challanges_notification', { info: entryOf(account, challenge) });
    }
  });

  function pay(account, { reward_type: type, reward }) {
    const [first, second = '0'] = reward.split(',');
    if (type === 'gems') account.gems += Number(first);
    else account.chips += Number(first);
    if (type === 'coins-gems') account.gems += Number(second);
  }

  server.handlers.set('challanges', (account) => ({ info: listOf(account) }));

  server.handlers.set('challanges_collect_reward', (account, { id }) => {
    const challenge = CHALLENGES.find((entry) => entry.id === id && entry !== FINAL);
    const progress = challenge && account.challenges.get(id);
    if (!progress || progress.status !== COMPLETED) throw new Refusal('challangeNotCompleted');
    progress.status = CLAIMED;
    pay(account, challenge);
    return { info: entryOf(account, challenge), update_coins: String(account.chips), gems: String(account.gems) };
  });

  server.handlers.set('challanges_final_reward', (account) => {
    const open = CHALLENGES.filter((challenge) => challenge !== FINAL && account.challenges.get(challenge.id).status !== CLAIMED);
    const progress = account.challenges.get(FINAL.id);
    if (open.length > 0 || progress.status === CLAIMED) throw new Refusal('allChallangesNotCollected');
    progress.status = CLAIMED;
    pay(account, FINAL);
    return { mainchips: String(account.chips), gems: String(account.gems) };
  });

  /** For tests: completes a challenge as if its hands had been played. */
  server.completeChallenge = (account, id) => {
    const challenge = CHALLENGES.find((entry) => entry.id === id);
    Object.assign(account.challenges.get(id), { values: challenge.count, status: COMPLETED });
  };
};
