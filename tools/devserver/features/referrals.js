// Referral codes: each player's own, redeemed once by another player who has played enough.
'use strict';

const { Refusal } = require('../refusal');

const PER_FRIEND = 25000;
const FOR_REDEEMING = 10000;
const MINIMUM_GAMES = 3;
/** The ladder of rewards for friends who joined with a player's code. */
const LADDER = [[1, 1, 25000], [2, 3, 100000], [3, 5, 250000], [4, 10, 600000], [5, 25, 2000000]]
  .map(([id, level, reward]) => ({ id, level, reward }));

module.exports = (server) => {
  Object.assign(server.config,
    { refer_user_chips: String(PER_FRIEND), referral_chips: String(FOR_REDEEMING), refer_user_min_games: String(MINIMUM_GAMES) });
  server.listings.set('/referRewards', () => ({ data: LADDER }));

  server.on('account', (account) => {
    Object.assign(account, { myCode: `QM${String(account.id).padStart(5, '0')}`, redeemedCode: null, referred: 0 });
  });
  server.on('login', (account, { profile }) =>
    Object.assign(profile, { user_code: account.myCode, refer_code: account.redeemedCode, refered_count: account.referred }));

  server.handlers.set('referral_code', (account, { referral_code: code }) => {
    if (account.gamesPlayed < MINIMUM_GAMES) throw new Refusal('lowPlayedGames');
    if (account.redeemedCode !== null) throw new Refusal('alreadyRedeemed');
    if (code === account.myCode) throw new Refusal('sameCode');
    const owner = [...server.accounts.values()].find(({ myCode }) => myCode === String(code).toUpperCase());
    if (!owner) throw new Refusal('invalidCode');

    account.redeemedCode = owner.myCode;
    account.chips += FOR_REDEEMING;
    owner.referred++;
    owner.chips += PER_FRIEND;
    return { mainchips: String(account.chips), gems: String(account.gems) };
  });
};
