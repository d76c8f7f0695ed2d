// What each level takes and gives.
'use strict';

const { TOP_LEVEL, experienceFor, levelOf } = require('../accounts');

module.exports = (server) => {
  server.levelRewards = Array.from({ length: TOP_LEVEL }, (_, index) => {
    const level = index + 1;
    return { level, start: experienceFor(level), end: experienceFor(level + 1), coins: 5000 * level, gems: 2 * level };
  });
  server.listings.set('/levelRewards', () => ({ data: server.levelRewards }));

  /** Also pays for every level reached. */
  server.grantExperience = (account, exp) => {
    const before = levelOf(account);
    account.exp += exp;
    const reached = server.levelRewards.slice(before, levelOf(account));
    if (reached.length === 0) return;

    for (const { coins, gems } of reached) {
      account.chips += coins;
      account.gems += gems;
    }
    server.push(account, 'levelComplete', { mainchips: String(account.chips), gems: String(account.gems) });
  };
};
