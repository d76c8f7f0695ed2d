// Profiles with the statistics of the hands really played, and the avatar.
'use strict';

const { Refusal } = require('../refusal');
const { RANK_NAMES } = require('../tables/rules');

const AVATARS = 16;
/** The profile's name for each game of the tables. */
const STATISTICS_KEYS = {
  holdem: 'holdem', variation: 'holdem', 'sit-and-go': 'sitandgo', omaha: 'omaha', tentoace: 'tentoace',
  allin_or_fold: 'allinorfold', redpoker: 'redpoker', lucky7: 'luckyseven', blackjack: 'blackjack',
};

module.exports = (server) => {
  server.on('account', (account) => { account.statistics = {}; });

  server.on('handPlayed', (account, { game, won, winnings, rank, cards }) => {
    const key = STATISTICS_KEYS[game] ?? 'holdem';
    const stats = (account.statistics[key] ??= { games: 0, wins: 0, biggestPot: 0, bestLevel: -1, bestCards: [], blackjacks: 0 });
    stats.games++;
    if (!won) return;
    stats.wins++;
    stats.biggestPot = Math.max(stats.biggestPot, winnings);
    const level = RANK_NAMES.indexOf(rank);
    if (level > stats.bestLevel && cards.length > 0) Object.assign(stats, { bestLevel: level, bestCards: cards });
    if (game === 'blackjack' && winnings > 0) stats.blackjacks++;
  });

  /** Each game's record, as the profile popup reads it; a game never played is left out. */
  const statisticsOf = ({ statistics }) => Object.fromEntries(Object.entries(statistics).map(([key, stats]) => [key, {
    totalgames: String(stats.games),
    totalgameswin: String(stats.wins),
    biggestwinningpot: String(stats.biggestPot),
    best_card: JSON.stringify(stats.bestCards),
    best_card_rank: stats.bestLevel >= 0 ? `hand_rank_${stats.bestLevel}` : '',
    ...(key === 'blackjack' && { blackjack: String(stats.blackjacks) }),
  }]));
  server.statisticsOf = statisticsOf;

  server.handlers.set('viewProfile', (account, { uid }) => {
    const shown = server.accounts.get(String(uid));
    if (!shown) return server.send(account, { event: 'viewProfile', status: 'success', message: 'user_not_found', response: {} });
    return { profile: { ...server.accounts.profileOf(shown), ...statisticsOf(shown) } };
  });

  server.handlers.set('setAvatar', (account, { args }) => {
    if (!Number.isInteger(args) || args < 0 || args > AVATARS || (args === 0 && account.loginType !== 'facebook')) {
      throw new Refusal('invalidAvatar');
    }
    account.avatar = String(args);
    return { avatar: account.avatar };
  });
};
